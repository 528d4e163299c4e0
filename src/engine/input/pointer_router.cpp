/*
 * Turns the raw pointer into widget calls, object callbacks and the input the game reads. A press
 * picks its receivers once, and the following frames keep to them wherever the pointer goes.
 * Widgets are served before the pause check, so those that the pause does not hold still work.
 */
#include "engine/input/pointer_router.h"

#include "engine/core/clock.h"
#include "engine/input/collider.h"
#include "engine/render/survey.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace engine {
namespace {

/// In the stage's pixels. A press that moves further is no tap.
constexpr float kTapSlack = 14;

}  // namespace

void PointerRouter::dispatch() {
  const Camera* camera = try_main_camera();
  if (!camera) return;
  // Must come first: the widget chosen here gets its press call from follow_widget_press in the
  // same frame.
  if (input_.raw_pointer_.pressed) begin_press(*camera);
  guarded(typeid(Widget), [&] { follow_widget_press(*camera); });
  if (input_.notches_ != 0) turn_wheel(*camera);

  if (game_clock().paused) {
    // The world hears of the end of its press when the game goes on.
    in_world_ = false;
    return;
  }
  follow_world_press();
  publish_touches(*camera);
}

// With in_world_ off and the published pointer cleared but for its place, a finger still down
// shows neither as held nor, later, as released.
void PointerRouter::forget_press() {
  if (widget_) widget_->cancel();
  widget_ = {};
  grabbed_ = {};
  in_world_ = false;
  input_.pointer_ = {.screen = input_.pointer_.screen};
  input_.touches_.clear();
}

void PointerRouter::begin_press(const Camera& camera) {
  pressed_at_ = input_.raw_pointer_.screen;
  wandered_ = false;
  const Survey survey(camera.view());
  widget_ = survey.widget_at(camera.screen_to_world(pressed_at_));
  in_world_ = (!widget_ || widget_->shares_presses) && !game_clock().paused;
  if (in_world_) {
    const Collider* collider = collider_under(camera.ray_through(pressed_at_), survey);
    grabbed_ = collider ? &collider->object() : nullptr;
  }
  if (widget_) {
    // These two use drags themselves, so no list around them may take the press over.
    const bool keeps_drags = dynamic_cast<Slider*>(widget_.get()) || dynamic_cast<ScrollView*>(widget_.get());
    list_ = keeps_drags ? nullptr : widget_->object().nearest_above<ScrollView>();
    if (list_) list_->set_offset(list_->offset());  // A touch stops a coasting list.
  }
}

void PointerRouter::follow_widget_press(const Camera& camera) {
  if (!widget_) return;
  // The handle is emptied before cancel runs, so the widget is told just once.
  if (!widget_->live() || widget_->object().held_by_pause()) return std::exchange(widget_, {})->cancel();

  const Pointer& pointer = input_.raw_pointer_;
  const Vec2 point = camera.screen_to_world(pointer.screen);
  // Also needed during a pause, when follow_world_press does not run.
  input_.pointer_.screen = pointer.screen;
  if (pointer.pressed) return widget_->press(point);

  // Once set, this stays for the whole press: going 20 pixels away and coming back is still no
  // tap.
  wandered_ = wandered_ || glm::distance(pointer.screen, pressed_at_) > kTapSlack;
  // The list is pressed at the starting point and then dragged to the present one below, so it
  // loses none of the way. Pressed at y 100 and now at 120, it gets both in this frame.
  if (wandered_ && list_) {
    widget_->cancel();
    widget_ = std::exchange(list_, {}).get();
    widget_->press(camera.screen_to_world(pressed_at_));
  }
  widget_->drag(point);
  if (!pointer.held) std::exchange(widget_, {})->release(point, !wandered_);
}

void PointerRouter::follow_world_press() {
  Pointer& seen = input_.pointer_;
  const Pointer& raw = input_.raw_pointer_;
  const bool held = in_world_ && raw.held;
  const bool moved = in_world_ && raw.screen != seen.screen;
  // The right side still reads last frame's held, so a press that ends, or that a pause took out
  // of the world, gives exactly one released.
  seen = {.screen = raw.screen, .pressed = held && raw.pressed, .held = held, .released = seen.held && !held};

  if (seen.pressed) return tell_grabbed(&Component::on_pointer_down);
  // A release that also moved sends a last drag first, so the object knows the final place before
  // on_pointer_up.
  if (seen.held || (seen.released && moved)) tell_grabbed(&Component::on_pointer_drag);
  if (seen.released) tell_grabbed(&Component::on_pointer_up);
}

void PointerRouter::publish_touches(const Camera& camera) {
  const std::vector<Touch> before = std::exchange(input_.touches_, {});
  if (!input_.multi_touch) return;
  for (const Touch& touch : input_.raw_touches_) {
    // A finger is judged where it begins; later, being in the last list is what lets it in. One
    // that began on a widget stays out even after sliding off it.
    const bool in_world = touch.phase == Touch::Phase::Began
                              ? !Survey(camera.view()).widget_at(camera.screen_to_world(touch.screen))
                              : std::ranges::count(before, touch.finger, &Touch::finger) > 0;
    if (in_world) input_.touches_.push_back(touch);
  }
}

void PointerRouter::turn_wheel(const Camera& camera) const {
  const Widget* widget = Survey(camera.view()).widget_at(camera.screen_to_world(input_.raw_pointer_.screen));
  if (auto* list = widget ? widget->object().nearest_above<ScrollView>() : nullptr) list->wheel(input_.notches_);
}

void PointerRouter::tell_grabbed(void (Component::*hook)()) const {
  if (!grabbed_) return;
  for (Component* component : grabbed_->components()) {
    // Asked just before each hook, as an earlier component's hook may have ended this one.
    if (component->live()) guarded(typeid(*component), [&] { (component->*hook)(); });
  }
}

}  // namespace engine
