/*
 * Builds the splash scene: room, floating logo, cosmetics and a masked progress bar, run by the
 * splash controller. It makes two consent dialogs. The controller's own panel is handed over
 * through splash.Consent, while consent_form follows the consent service.
 */
#include "scenes/kit/kit.h"
#include "scenes/shell/shell_scenes.h"
#include "shell/start_up.h"

namespace pyxo::scenery {
namespace {

/// The consent service's form asks the question, so this one stays closed.
Object& own_consent_panel(Object& ui, Pyxo_Makeup_Splash& splash) {
  const kit::Popup panel = kit::popup(ui, "Consent", "Welcome!", {4.8, 2.6});
  kit::paragraph(panel.card, "Text", "Please read our privacy policy before you play.", {0, 0.3}, 4);
  kit::pill_button(panel.card, "Policy", "Shield", "Privacy", Hue::Lilac, {-1.05, -0.65}, 1.9, call(splash, "policy"));
  kit::pill_button(panel.card, "Agree", "Tick", "Agree", Hue::Mint, {1.05, -0.65}, 1.9, call(splash, "GiveConsent"));
  return panel.root;
}

}  // namespace

void splash(Object& scene) {
  const kit::Stage stage = kit::stage(scene, "Shell/SplashRoom");
  auto& splash = kit::controller<Pyxo_Makeup_Splash>(scene);
  kit::twinkles(scene, "Twinkles", {0, 0.6}, {10, 4.4});
  kit::float_gently(kit::sprite(scene, "Logo", "Shell/Logo", {0, 1.12}, 2).set_scale(0.88));
  kit::sprite(scene, "Cosmetics", "Shell/Cosmetics", {0, -1.55}, 1);
  kit::masked_bar(scene, "Progress", {0, -2.4}, 5, {"DepthMask", 0, 2.706086}, 3);

  splash.Consent = own_consent_panel(stage.ui, splash);
  // The form's privacy link runs the same "policy" action as the Policy button on the controller's
  // own panel, so both lead to one handler.
  consent_form(stage.ui, LocalConsent::Form::First, call(splash, "policy"));
}

}  // namespace pyxo::scenery
