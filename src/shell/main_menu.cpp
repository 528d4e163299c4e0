/*
 * Carries out the buttons of the main menu. The opening slides in Play and then the four side
 * buttons. Mode buttons leave by a route or load a scene directly, while link buttons pause
 * briefly before they open a page. Retry checks the network, then either brings up the popup or
 * goes back to the splash. The store's buttons add coins or set saved keys at once.
 */
#include "shell/main_menu.h"

#include "shell/ads_controller.h"
#include "shell/links.h"
#include "shell/music.h"
#include "shell/purse.h"
#include "shell/routes.h"

namespace pyxo {
namespace {

constexpr double kButtonDelay = 0.15;

// The link is taken by value, so the coroutine has its own copy throughout the wait.
Routine open_after_delay(Link link) {
  co_await seconds(kButtonDelay);
  open_link(link);
}

}  // namespace

Handlers Pyxo_Makeup_MainMenu_Script::handlers() {
  // Adds to the base class's handlers; returning the new list alone would drop those of the
  // remove-ads offer.
  return RemoveAdsOffer::handlers() + Handlers{HANDLER(play_btn),
                                               HANDLER(more_btn),
                                               HANDLER(rate_btn),
                                               HANDLER(privacy_btn),
                                               HANDLER(privacy_options_btn),
                                               HANDLER(salon_btn),
                                               HANDLER(contest_btn),
                                               HANDLER(restaurant_btn),
                                               HANDLER(christmas_btn),
                                               HANDLER(retrybutton),
                                               HANDLER(internetcrossbutton),
                                               HANDLER(storebutton),
                                               HANDLER(storecrossbutton),
                                               HANDLER(Buy200_Coins),
                                               HANDLER(Buy500_Coins),
                                               HANDLER(Buy1000_Coins),
                                               HANDLER(UnlockAllGame),
                                               HANDLER(StoreRemoveAd),
                                               HANDLER(SuperDeal),
                                               HANDLER(remove)};
}

Routine Pyxo_Makeup_MainMenu_Script::opening() {
  background_music().play();
  co_await seconds(0.3);
  find("Play_Button").move_to({3.717, -1.171}, 0.3);
  // As long as Play's own move, so the side buttons set off when Play arrives, about 0.6 s after
  // the start.
  co_await seconds(0.3);
  // The list holds the addresses of the handles, so each is followed twice: to the handle and then
  // to its object.
  for (const auto* button : {&rateUs, &moreGames, &privacy, &privacyOptions}) (*button)->move_x_to(-4.83, 0.3);
}

Routine Pyxo_Makeup_MainMenu_Script::play_btn() {
  co_await seconds(kButtonDelay);
  // Play goes to whichever scene comes next in the order: from index 3 it loads index 4. Moving
  // this scene or its neighbour in that order changes where Play leads.
  load_scene(scenes().current().index + 1);
}

// This and the next two are not coroutines themselves. They hand back the routine of
// open_after_delay for the caller to run.
Routine Pyxo_Makeup_MainMenu_Script::more_btn() { return open_after_delay(Link::Publisher); }
Routine Pyxo_Makeup_MainMenu_Script::rate_btn() { return open_after_delay(Link::StorePage); }
Routine Pyxo_Makeup_MainMenu_Script::privacy_btn() { return open_after_delay(Link::MenuPrivacy); }

Routine Pyxo_Makeup_MainMenu_Script::privacy_options_btn() {
  co_await seconds(kButtonDelay);
  AdsController::ShowPrivacyOptionsForm();
}

void Pyxo_Makeup_MainMenu_Script::salon_btn() { leave_by_route("Dressup"); }
void Pyxo_Makeup_MainMenu_Script::contest_btn() { leave_by_route("makeup"); }
void Pyxo_Makeup_MainMenu_Script::restaurant_btn() { leave_by_route("kitchen"); }
void Pyxo_Makeup_MainMenu_Script::christmas_btn() { load_scene("ChristmasMakeup"); }

// Without a network the popup moves into view and the routine ends, leaving the player in the menu
// to retry or close it. With one, the new signal sprite stays in sight for 0.4 s before the splash
// loads.
Routine Pyxo_Makeup_MainMenu_Script::wait() {
  if (!services().device->network_reachable()) {
    internetpopup->move_to({0.6, 0.6}, 0.4).ease(Ease::OutBack);
    co_return;
  }
  find("WifiSignal").renderer().sprite = wifisprite;
  co_await seconds(0.4);
  load_scene(scene_index::kSplash);
}

// The resting place was recorded in on_create, before the popup could be moved from here, so
// closing puts it back where the scene had it.
void Pyxo_Makeup_MainMenu_Script::internetcrossbutton() { internetpopup->move_to(popup_rest_, 0.4).ease(Ease::InBack); }

void Pyxo_Makeup_MainMenu_Script::Buy200_Coins() { kCoins.add(200); }
void Pyxo_Makeup_MainMenu_Script::Buy500_Coins() { kCoins.add(500); }
void Pyxo_Makeup_MainMenu_Script::Buy1000_Coins() { kCoins.add(1000); }
// Only sets the key. Whatever depends on it has to read the saved value for itself.
void Pyxo_Makeup_MainMenu_Script::UnlockAllGame() { saved().set(kAllUnlocked, 1); }

void Pyxo_Makeup_MainMenu_Script::SuperDeal() {
  grant_remove_ads();
  kCoins.add(200);
}

// Writes the store's own key directly, where StoreRemoveAd and SuperDeal go through
// grant_remove_ads.
void Pyxo_Makeup_MainMenu_Script::remove() {
  saved().set(kStoreAdsRemoved, 1);
  find("Remove_Ads").hide();
}

}  // namespace pyxo
