#pragma once

#include "shell/remove_ads.h"

namespace pyxo {

/// The saved key that the store's "unlock all" sets to 1: every workshop product is then open.
inline constexpr const char* kAllUnlocked = "UnlockAll";

/// The main menu: Play, the ways into the four modes that the hub does not offer, the links and the free store.
class Pyxo_Makeup_MainMenu_Script : public RemoveAdsOffer {
 public:
  Handle<Object> internetpopup;
  Handle<Object> storepanel;
  Handle<Object> privacyOptions;
  const Sprite* wifisprite = nullptr;
  Handle<Object> rateUs;
  Handle<Object> moreGames;
  Handle<Object> privacy;

  void on_create() override { popup_rest_ = internetpopup->position(); }
  void on_start() override { run(opening()); }
  Handlers handlers() override;

  static Routine play_btn();
  static Routine more_btn();
  static Routine rate_btn();
  static Routine privacy_btn();
  static Routine privacy_options_btn();

  static void salon_btn();
  static void contest_btn();
  static void restaurant_btn();
  static void christmas_btn();

  void retrybutton() { run(wait()); }
  void internetcrossbutton();

  void storebutton() { fade_panel_in(*storepanel); }
  void storecrossbutton() { close_panel(*storepanel); }
  static void Buy200_Coins();
  static void Buy500_Coins();
  static void Buy1000_Coins();
  static void UnlockAllGame();
  static void StoreRemoveAd() { grant_remove_ads(); }
  static void SuperDeal();
  static void remove();

 private:
  Routine opening();
  Routine wait();

  Vec3 popup_rest_{};
};

}  // namespace pyxo
