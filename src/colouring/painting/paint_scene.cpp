/*
 * Runs the scene on a repeating timer: loadingadwait pauses and counts down, wait shows the
 * loading panel and then an interstitial, and each ends by starting the other. The pauses of one
 * round add up to 15.5 + 3.5 + 7.1 = 26.1 seconds. The button handlers pay out coins or leave the
 * scene.
 */
#include "colouring/painting/paint_scene.h"

#include "shell/ads_controller.h"
#include "shell/analytics.h"
#include "shell/purse.h"
#include "shell/routes.h"

namespace pyxo::colouring {

Handlers GameViewController::handlers() {
  return PenToolbarController::handlers() + Handlers{HANDLER(complete), HANDLER(nothanksbutton), HANDLER(home)};
}

void GameViewController::on_start() {
  kCoins.show_on(*CoinBar);
  AnalyticsLog::LogEvent("paint_start", "paint_start", "started");
  run(loadingadwait());
}

Routine GameViewController::loadingadwait() {
  co_await seconds(0.5);
  co_await seconds(15);
  interloading->set_active(true);
  // Shows 3, 2 and 1 for a second each and 0 for half a second, 3.5 seconds in all.
  for (int count = 3; count >= 0; --count) {
    interloading->child(0).child(1).get<Label>().text = std::to_string(count);
    co_await seconds(count > 0 ? 1 : 0.5);
  }
  interloading->set_active(false);
  run(wait());
}

Routine GameViewController::wait() {
  constexpr std::string_view kPlacement = "GameViewController - wait";
  const Handle<Image> bar = Loading->child(0).child(0).child(0).get<Image>();
  bar->fill_to(0, 0);
  Loading->set_active(true);
  // Requested first, which gives the ad 1.1 + 5.8 = 6.9 seconds to load before it is shown.
  AdsController::LoadInterstitial(kPlacement);
  AdsController::DestroyBanner(kPlacement);
  AdsController::ShowMREC(kPlacement);
  co_await seconds(1.1);
  bar->fill_to(1, 5);
  co_await seconds(5.8);
  AdsController::ShowInterstitial(kPlacement);
  co_await seconds(0.2);
  Loading->set_active(false);
  AdsController::DestroyBanner(kPlacement);
  run(loadingadwait());
}

void GameViewController::complete() {
  Loadingad->set_active(false);
  kCoins.add(kGiftCoins);
  kCoins.show_on(*CoinBar);
  run(loadingadwait());
}

void GameViewController::home() {
  AnalyticsLog::LogEvent("paint_end", "paint_end", "completed");
  leave_by_route("selection");
}

}  // namespace pyxo::colouring
