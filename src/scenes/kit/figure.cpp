/*
 * Makes eyes blink by looping 22 frames, 3.08 seconds at 0.14 each, with one of them shut.
 */
#include "scenes/kit/figure.h"

namespace pyxo::kit {

BlinkAnimation& blink(Object& eyes, std::string_view shut_path) {
  auto& animation = eyes.add<BlinkAnimation>();
  animation.animArray.assign(22, eyes.renderer().sprite);
  animation.animArray[20] = load_sprite(shut_path);
  animation.time = 0.14;
  animation.loop = true;
  return animation;
}

}  // namespace pyxo::kit
