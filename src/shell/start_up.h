#pragma once

#include "shell/prelude.h"

namespace pyxo {

/// The first scene: starts the services, waits for the consent answer, and goes on to the main menu.
class Pyxo_Makeup_Splash : public Component {
 public:
  /// The splash's own consent panel.
  Handle<Object> Consent;

  void on_create() override;
  Handlers handlers() override { return {HANDLER(GiveConsent), HANDLER(policy)}; }

  void GiveConsent();
  static void policy();
  /// Uses nothing of the splash, since the version check may answer in any later scene.
  static void ShowUpdateVersionPopup();

 private:
  static Routine LoadScene();
};

/// Shows the transition ads, then loads the scene that `Christmas_GameManager::scene_name` routes to.
class Pyxo_Makeup_Loading : public Component {
 public:
  void on_start() override { run(sequence()); }

 private:
  static Routine sequence();
};

/// The screen for a version that is too old. It has no way back into the game.
class Pyxo_Makeup_UpdateScreen_Script : public Component {
 public:
  Handlers handlers() override { return {HANDLER(OpenStoreInBrowser)}; }

  static void OpenStoreInBrowser();
};

}  // namespace pyxo
