/*
 * Scrolls a list with a coroutine that takes one step per frame, either at once or after a pause.
 */
#include "shell/auto_scroll.h"

namespace pyxo {

Routine glide_list(Handle<ScrollView> list, float from, float to, float duration) {
  for (float t = 0; t < 1;) {
    // The step is the share of the duration that the frame took: 0.02 s of 0.5 s adds 0.04. The
    // last step may pass 1, and the clamp below makes the list stop exactly at the end position.
    t += game_clock().frame_time / duration;
    list->set_normalized_position(glm::mix(from, to, std::min(t, 1.F)));
    co_await next_frame();
  }
}

Routine AutoScroll(Handle<ScrollView> srollRect, float startPosition, float endPosition, float duration) {
  co_await seconds(0.5);
  log::info("L");
  co_await glide_list(srollRect, startPosition, endPosition, duration);
}

}  // namespace pyxo
