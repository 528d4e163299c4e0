/*
 * Ties the buttons of two kitchens to the shared steps of `Station`. Each button method only
 * chooses the sprites, the cooking routine or the topping letter, and the base class or a private
 * helper does the work.
 */
#pragma once

#include "restaurant/station.h"

namespace pyxo::restaurant {

/// Burgers, chicken and fries.
class FastFoodManager : public Station {
 public:
  Objects ChipsTray;

  void on_start() override;
  Handlers handlers() override;

 private:
  void ChickenBtn() { grill(core().Chicken, &Station::CookChicken); }
  void MeatBallBtn() { grill(core().MeatBall, &Station::Cook); }
  void BunBtn() { lay_bun(core().BunBurger); }
  // `top_burger` looks for the letter on a piece before adding it, so two buttons must not share
  // one.
  void TomatoBtn() { top_burger('t'); }
  void SpinigBtn() { top_burger('p'); }
  void OnionBtn() { top_burger('o'); }
  void CheesBtn() { top_burger('c'); }
  Routine ChipsReady() { return fill_tray(ChipsTray, false); }
  static void home() { load_scene_async("MainMenu"); }

  void top_burger(char letter);
};

/// Hotdogs, on the same grills and plates.
class HotdogManager : public Station {
 public:
  Handlers handlers() override {
    return {HANDLER(SusageBtn), HANDLER(BunBtn), HANDLER(YellowKatchapp), HANDLER(RedKatchapp)};
  }

 private:
  void SusageBtn() { grill(core().Hotdog, &Station::cook_quietly); }
  void BunBtn() { lay_bun(core().BunHotdog); }
  // Entries 2 and 3 of `Hotdog` are the sauced pictures, so the order of that list matters.
  void YellowKatchapp() { add_sauce(core().Hotdog.at(2)); }
  void RedKatchapp() { add_sauce(core().Hotdog.at(3)); }

  void add_sauce(const Sprite* sauced);
};

}  // namespace pyxo::restaurant
