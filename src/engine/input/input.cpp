/*
 * Turns queued input events into the state that one frame sees: pointer, touches, keys and wheel.
 * read() first ends what lasted for one frame, then applies events in order until one has to wait.
 * The pointer follows a single finger or the mouse, while touches are kept for every finger.
 */
#include "engine/input/input.h"

#include "engine/render/camera.h"

namespace engine {

Vec2 Pointer::world() const { return main_camera().screen_to_world(screen); }

void Input::read() {
  raw_pointer_.pressed = raw_pointer_.released = false;
  notches_ = 0;
  keys_.clear();
  // An ended touch was left in the list for one frame so that it could be seen; now it goes.
  std::erase_if(raw_touches_, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
  for (Touch& touch : raw_touches_) touch.phase = Touch::Phase::Held;

  // What follows a finger's going down or up waits for the next frame, so the change is seen where it happened.
  std::vector<int> changed;
  for (; !queue_.empty(); queue_.pop_front()) {
    const InputEvent& event = queue_.front();
    // A quick tap may queue Down and Up together. Down is applied in this frame and Up in the
    // next, so the press is not lost.
    if (std::ranges::count(changed, event.finger) > 0) break;
    // Another finger's Down would overwrite the pointer and lose its release, so it waits a frame.
    if (event.kind == InputEvent::Kind::Down && raw_pointer_.released) break;
    if (event.kind == InputEvent::Kind::Down || event.kind == InputEvent::Kind::Up) changed.push_back(event.finger);
    apply(event);
  }
}

void Input::apply(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  if (event.kind == Kind::Key) return keys_.push_back(event.key);
  if (event.kind == Kind::Wheel) notches_ += event.notches;

  const bool is_mouse = event.finger == InputEvent::kMouse;
  cursor_visible = is_mouse;
  if (const auto touch = std::ranges::find(raw_touches_, event.finger, &Touch::finger); touch != raw_touches_.end()) {
    touch->screen = event.screen;
    if (event.kind == Kind::Up) touch->phase = Touch::Phase::Ended;
  } else if (!is_mouse && event.kind == Kind::Down) {
    raw_touches_.push_back({event.finger, event.screen, Touch::Phase::Began});
  }

  // The first finger down takes the pointer and keeps it until it goes up; others change only the
  // touches meanwhile.
  if (!raw_pointer_.held && event.kind == Kind::Down) {
    pointer_finger_ = event.finger;
    raw_pointer_ = {.screen = event.screen, .pressed = true, .held = true};
  } else if (raw_pointer_.held && event.finger == pointer_finger_) {
    raw_pointer_.screen = event.screen;
    if (event.kind == Kind::Up) raw_pointer_ = {.screen = event.screen, .released = true};
  } else if (!raw_pointer_.held && is_mouse) {
    raw_pointer_.screen = event.screen;
  }
}

}  // namespace engine
