#pragma once

#include "colouring/puzzle/singleton.h"

namespace pyxo::colouring {

/// The puzzle's loading screen, with its bar and its ads.
class LoadingScreenController : public Component {
 public:
  Handle<Image> fillImg;

  void StartAnimating(std::string sceneName);

 private:
  Routine animate(std::string scene_name);
};

class LoadSceneManager : public Component {
 public:
  static Handle<LoadSceneManager> instance() { return instance_slot<LoadSceneManager>(); }

  std::string currentSceneName;
  Handle<LoadingScreenController> loadingScreenController;

  void on_create() override;
  void on_application_pause(bool paused) override;

  void LoadScene(std::string sceneName);
};

struct LoadSceneUtility {
  static constexpr const char* Gameplay = "ColoingGame";
  static constexpr const char* Splash = "Splash";
  /// The puzzle's own menu, whatever its name suggests.
  static constexpr const char* kMenu = "Gameplay";

  /// The next loading screen is to show an interstitial.
  static bool& isAd();

  /// Goes through the loading screen. Without a `LoadSceneManager` nothing happens.
  static void LoadScene(std::string sceneName);
  static void ReloadCurrentScene() { LoadScene(scenes().current().name); }
  static std::string CurrentSceneName() { return LoadSceneManager::instance()->currentSceneName; }
};

}  // namespace pyxo::colouring
