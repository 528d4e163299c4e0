/*
 * Carries the player through the splash, the loading scene and the update screen. The splash
 * starts the version check and the ads, waits for consent, then moves its bar by fixed waits and
 * loads the next scene. The loading scene does the same for the route left in the Christmas game
 * manager, showing its ads on the way.
 */
#include "shell/start_up.h"

#include "shell/ads_controller.h"
#include "shell/game_state.h"
#include "shell/links.h"
#include "shell/routes.h"
#include "shell/version_check.h"

namespace pyxo {
namespace {

/// The progress bar does not glide: it stands at its next mark in the next frame.
void mark_progress(float mask_x) { find("DepthMask").move_x_to(mask_x, 0).ease(Ease::Linear); }

void bring_dot(const char* name, float x) { find(name).move_x_to(x, 0.5).ease(Ease::OutBack); }

}  // namespace

void Pyxo_Makeup_Splash::on_create() {
  // The flag is only ever raised here; without a network it keeps the value it had.
  if (services().device->network_reachable()) GameManager::Instance().interconnection = true;
  run(LoadScene());
}

void Pyxo_Makeup_Splash::GiveConsent() {
  run(LoadScene());
  Consent->set_active(false);
  saved().set("consent", 1);
}

void Pyxo_Makeup_Splash::policy() { open_link(Link::SplashPrivacy); }

void Pyxo_Makeup_Splash::ShowUpdateVersionPopup() {
  log::info("ShowUpdateVersionPopup");
  load_scene("Pyxo_Makeup_UpdateScreen");
}

Routine Pyxo_Makeup_Splash::LoadScene() {
  RemoteConfigVersionChecker::InitAndCheckVersion(ShowUpdateVersionPopup);
  AdsController::Init();
  AdsController::RequestConsent();
  AdsController::LoadInterstitial("Load scene");
  // An error in asking for consent ends the wait as well, so a failed request does not hold the
  // player on the splash.
  co_await until([] { return services().consent->can_request_ads() || AdsController::ConsentError(); });
  co_await seconds(1.6);

  AdsController::ShowInterstitial("Load scene");
  mark_progress(0.3797684);
  AdsController::ShowBanner("load splash", BannerPosition::Top);
  co_await seconds(1.6);
  mark_progress(0.950277);
  co_await seconds(1.6);
  mark_progress(1.398715);
  co_await seconds(2);
  mark_progress(2.003133);
  co_await seconds(1.5);
  mark_progress(2.706086);
  co_await seconds(0.5);

  // Goes by build order: the splash is 0, so this loads 1, the main menu. Moving either in the
  // build list changes where the player lands.
  load_scene(scenes().current().index + 1);
  AdsController::ShowOpenAppAd();
}

Routine Pyxo_Makeup_Loading::sequence() {
  constexpr std::string_view kLabel = "Makeup loading";
  // A reference, not a copy: the lookup after the waits reads whatever name the manager holds by
  // then.
  const std::string& route_name = Christmas_GameManager::Instance().scene_name;
  AdsController::DestroyBanner(kLabel);
  AdsController::LoadInterstitial(kLabel);
  AdsController::ShowMREC(kLabel);
  log::info("{}", route_name);
  co_await seconds(0.5);

  mark_progress(-2.78);
  co_await seconds(1.5);
  mark_progress(-2.25);
  bring_dot("Dot1", 0.649);
  co_await seconds(1.5);
  mark_progress(-1.93);
  bring_dot("Dot2", 0.856);
  co_await seconds(1.5);
  mark_progress(-1.51);
  co_await seconds(1.5);
  mark_progress(-0.64);
  bring_dot("Dot3", 1.057);

  // Reached 6.5 seconds after the start, half a second and four waits of 1.5, which is the time
  // the interstitial requested above has to load.
  if (const Route* route = find_route(route_name)) {
    AdsController::ShowInterstitial(route->ad_label);
    co_await seconds(0.2);
    // The target is a build index or a scene name, and the generic lambda passes either one to
    // `load_scene` in its own type.
    std::visit([](auto target) { load_scene(target); }, route->target);
  }
  AdsController::DestroyBanner(kLabel);
  AdsController::ShowBanner(kLabel, BannerPosition::Top);
}

void Pyxo_Makeup_UpdateScreen_Script::OpenStoreInBrowser() {
  log::info("OpenStoreInBrowser");
  open_link(Link::StorePage);
}

}  // namespace pyxo
