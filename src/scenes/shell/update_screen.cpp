/*
 * Builds the screen that asks the player to update: a card with a floating present, a short text
 * and one breathing button. The button runs OpenStoreInBrowser on the controller, and the card
 * offers no other button, so nothing built here lets the player dismiss it.
 */
#include "scenes/kit/kit.h"
#include "scenes/shell/shell_scenes.h"
#include "shell/ads_controller.h"
#include "shell/start_up.h"

namespace pyxo::scenery {

void update_screen(Object& scene) {
  const kit::Stage stage = kit::stage(scene, "Shell/SplashRoom");
  auto& screen = kit::controller<Pyxo_Makeup_UpdateScreen_Script>(scene);
  // The screen can come up in the middle of loading, under a medium rectangle.
  screen.object().add<BannerCalling_Script>();
  kit::twinkles(scene, "Twinkles", {0, 0.6}, {10, 4.4});

  Object& card = kit::card(stage.ui, "Card", "A new look!", {5.4, 4.4});
  kit::float_gently(kit::image(card, "Picture", "Shell/Present", {0, 0.72}));
  kit::paragraph(card, "Text", "A newer Pyxo Makeup is ready.\nUpdate the game to play on.", {0, -0.62}, 4.6, 0.26);
  kit::breathe(kit::pill_button(card, "Update_Button", "Download", "Update", Hue::Mint, {0, -1.5}, 2.4,
                                call(screen, "OpenStoreInBrowser")));
}

}  // namespace pyxo::scenery
