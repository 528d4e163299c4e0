/*
 * Takes a change of scene through a loading screen with ads. `LoadSceneUtility` passes the name to
 * the manager, whose controller fills the bar and then loads the scene. The bar runs on time alone
 * and does not measure any loading.
 */
#include "colouring/puzzle/scene_loading.h"

#include "shell/ads_controller.h"

namespace pyxo::colouring {

void LoadingScreenController::StartAnimating(std::string sceneName) {
  object().set_active(true);
  // A second request drops the first one's routine, so only the latest scene gets loaded.
  stop_routines();
  run(animate(std::move(sceneName)));
}

Routine LoadingScreenController::animate(std::string scene_name) {
  constexpr std::string_view kLabel = "Loading screen controller";
  AdsController::LoadInterstitial(kLabel);
  AdsController::DestroyBanner(kLabel);
  AdsController::ShowMREC(kLabel);
  fillImg->fill = 0;
  // At 0.32 a second the bar needs about 2.8 seconds to reach 0.9.
  while (fillImg->fill < 0.9F) {
    fillImg->fill += 0.32F * game_clock().frame_time;
    co_await next_frame();
  }
  co_await seconds(1);
  // Reading the wish also clears it, so one wish gives one interstitial at most.
  if (std::exchange(LoadSceneUtility::isAd(), false)) AdsController::ShowInterstitial(kLabel);
  co_await seconds(0.5);

  load_scene(scene_name);
  AdsController::DestroyBanner("LOADING SCREEEN CONTROLLER");
  // The screen goes when the old scene does, which is still drawn in this frame. Only a failed load gets further.
  co_await next_frame();
  object().set_active(false);
}

void LoadSceneManager::on_create() {
  // A surplus manager leaves here, before it subscribes to anything.
  if (!keep_if_first(*this)) return;
  scenes().unloaded.subscribe(*this, [this] { loadingScreenController->object().set_active(false); });
}

void LoadSceneManager::on_application_pause(bool paused) { services().ads->set_application_paused(paused); }

void LoadSceneManager::LoadScene(std::string sceneName) {
  log::info("Loading scene {}", sceneName);
  // Set at the request, so it names the coming scene while the old one is still showing.
  currentSceneName = sceneName;
  loadingScreenController->StartAnimating(std::move(sceneName));
}

bool& LoadSceneUtility::isAd() {
  struct Wish {
    bool interstitial = false;
  };
  return per_launch<Wish>().interstitial;
}

void LoadSceneUtility::LoadScene(std::string sceneName) {
  if (const Handle<LoadSceneManager> manager = LoadSceneManager::instance()) manager->LoadScene(std::move(sceneName));
}

}  // namespace pyxo::colouring
