/*
 * Furnishes a title scene: a backdrop with twinkles, a floating logo between two pictures tilted
 * by opposite angles, and a progress bar whose inner Fill image is handed to the Splash
 * controller.
 */
#include "colouring/puzzle/extras.h"
#include "scenes/puzzle/puzzle_scenes.h"
#include "scenes/puzzle/shared.h"

namespace pyxo::scenery {

void puzzle_splash(Object& scene) {
  const kit::Stage room = puzzle::stage(scene, "Puzzle/Hall");
  kit::twinkles(scene, "Twinkles", {0, 0.8}, {10, 4});
  kit::float_gently(kit::image(room.ui, "Logo", "Puzzle/Logo", {0, 1.4}));
  puzzle::framed_picture(room.ui, "Left", 3, {-4.2, 0.6}, 1.7).set_rotation(6);
  puzzle::framed_picture(room.ui, "Right", 8, {4.2, 0.6}, 1.7).set_rotation(-6);
  kit::image(room.ui, "Bottles", "Puzzle/StillLife", {0, -1.8});
  kit::controller<colouring::Splash>(scene).bar =
      kit::fill_bar(room.ui, "Progress", {0, -2.5}, 5).child("Fill").get<Image>();
}

}  // namespace pyxo::scenery
