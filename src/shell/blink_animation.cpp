/*
 * Steps through sprites with a wait before each one, forwards on its own object or backwards on a
 * named one.
 */
#include "shell/blink_animation.h"

namespace pyxo {

Routine BlinkAnimation::waitforAnim() {
  do {
    // NOLINTNEXTLINE(modernize-loop-convert): the frames may change during a wait.
    for (std::size_t i = 0; i < animArray.size(); ++i) {
      co_await seconds(time);
      object().renderer().sprite = animArray.at(i);
    }
  } while (loop && !animArray.empty());
}

Routine BlinkAnimation::repeatAnimation2(std::string name) {
  // Testing before the decrement lets an unsigned index end at 0 without wrapping: three frames
  // give 2, 1, 0.
  for (std::size_t i = animArray.size(); i-- > 0;) {
    co_await seconds(time);
    find(name).renderer().sprite = animArray.at(i);
  }
}

}  // namespace pyxo
