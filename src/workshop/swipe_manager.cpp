/*
 * Keeps the place where a press began and, in the frame of its release, may turn its travel into a
 * swipe direction, which the next frame clears again.
 */
#include "workshop/swipe_manager.h"

#include "workshop/blush_maker.h"

namespace pyxo::workshop {
namespace {

Handle<SwipeManager>& instance() { return per_launch<Handle<SwipeManager>>(); }

}  // namespace

SwipeManager* SwipeManager::Instance() { return instance().get(); }

// The instance that started last replaces the one before it as the result of `Instance`.
void SwipeManager::on_start() { instance() = *this; }

void SwipeManager::on_frame() {
  direction_ = SwipeDirection::None;
  const Pointer& pointer = input().pointer();
  if (pointer.pressed) {
    touchPosition = pointer.screen;
    log::info("({}, {})", touchPosition.x, touchPosition.y);
  }
  const auto* maker = try_find<Blushon_Making>();
  if (!maker || !pointer.released) return;

  const Rect start_region{{4, 7.3}, {950, maker->swipe_helper ? 623.8 : 623.2}};
  if (!start_region.contains(touchPosition) || std::abs(touchPosition.y - pointer.screen.y) <= swipeResistanceY) return;
  direction_ = pointer.screen.x > touchPosition.x ? SwipeDirection::Down : SwipeDirection::Up;
}

}  // namespace pyxo::workshop
