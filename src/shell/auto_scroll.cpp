#include "shell/auto_scroll.h"

namespace pyxo {

Routine AutoScroll(Handle<ScrollView> srollRect, float startPosition, float endPosition, float duration) {
  co_await seconds(0.5);
  log::info("L");
  for (float t = 0; t < 1;) {
    t += game_clock().frame_time / duration;
    srollRect->set_normalized_position(glm::mix(startPosition, endPosition, std::min(t, 1.F)));
    co_await next_frame();
  }
}

}  // namespace pyxo
