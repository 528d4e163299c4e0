#include "scenes/kit/kit.h"
#include "scenes/shell/shell_scenes.h"
#include "shell/start_up.h"

namespace pyxo::scenery {

void loading(Object& scene) {
  kit::stage(scene, "Shell/SplashRoom");
  kit::controller<Pyxo_Makeup_Loading>(scene);
  kit::twinkles(scene, "Twinkles", {0, 0.6}, {10, 4.4});
  // The medium rectangle takes the middle of the top, down to y 0.9.
  kit::sprite(scene, "Cosmetics", "Shell/Cosmetics", {0, -1.55}, 1);
  kit::masked_bar(scene, "Progress", {0, -2.4}, 5, {"DepthMask", -3.2, -0.64}, 3);

  Object& words = scene.add_child("Words", {0, 0.35}).set_scale(1.1);
  kit::title(words, "Loading", "Loading", {-0.38, 0}, 0.44).get<Label>().order = 4;
  // The dots wait behind the word, and only show to the right of it.
  auto& window = words.add_child("Window", {0.53, -0.11}).set_rotation(180).add<SpriteMask>(load_sprite("Kit/BarMask"));
  for (const char* name : {"Dot1", "Dot2", "Dot3"})
    kit::sprite(words, name, "Shell/Dot", {0.3, -0.11}, 3).renderer().mask = window;
}

}  // namespace pyxo::scenery
