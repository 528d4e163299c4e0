/*
 * Turns a launch request into a configured engine that stands in its first scene. The set-up is
 * worked out before the engine base is built; after that the constructor starts the services,
 * builds the ad overlay in the kept world and loads the scene, in that order.
 */
#include "app/game.h"

#include "app/scene_list.h"
#include "engine/platform/machine.h"
#include "scenes/shell/shell_scenes.h"
#include "shell/ads_controller.h"
#include "shell/analytics.h"
#include "shell/routes.h"

namespace pyxo {
namespace {

EngineSetup setup_for(const Launch& launch) {
  SceneList all = scene_list();
  all.insert(all.end(), launch.extra_scenes.begin(), launch.extra_scenes.end());
  // The extra scenes are already in the list here, so a test can start in one of its own. An
  // unknown name throws before the engine is built.
  if (!launch.first_scene.empty() && !Scenes(all).named(launch.first_scene)) {
    throw Fatal(fmt::format("there is no scene named \"{}\"", launch.first_scene));
  }
  return {.assets = launch.assets.empty() ? locate_assets(kApplicationName) : launch.assets,
          .data = launch.data,
          .scenes = std::move(all),
          .sorting_layers = {"Background", "Default", "Bottles", "BottlesFront", "UI", "Overlay"},
          .seed = launch.seed,
          .headless = launch.headless,
          .fullscreen = launch.fullscreen,
          .title = "Pyxo Makeup",
          .icon = "Shell/AppIcon",
          .services = launch.services};
}

}  // namespace

Game::Game(const Launch& launch) : Engine(setup_for(launch)) {
  ServicesStarter::InitServices();
  world().build([] { scenery::ad_overlay(world().kept()); });
  if (launch.first_scene.empty()) {
    load_scene(scene_index::kSplash);
  } else {
    AdsController::Init();  // Otherwise the splash's job; without it nothing could be unlocked by a video.
    load_scene(launch.first_scene);
  }
  finish_frame();
}

}  // namespace pyxo
