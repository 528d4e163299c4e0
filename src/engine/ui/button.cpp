/*
 * Turns a press and its release into a click, and swells the object while it is held. A release
 * first ends the hold through cancel, then calls the virtual click, where a toggle changes its
 * state before it sends its actions.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace engine {

void Button::press(Vec2 /*point*/) {
  if (!interactable) return;
  held_ = true;
  swell_to(swell);
}

void Button::release(Vec2 point, bool tapped) {
  // Worked out before cancel, which clears held_.
  const bool clicks = held_ && interactable && (tapped || covers(point));
  cancel();
  if (!clicks) return;
  if (!sound.empty()) play_once(sound, object());
  select_object(object());
  click();
}

void Button::cancel() {
  if (std::exchange(held_, false)) swell_to(1);
}

void Button::on_disable() { cancel(); }

void Button::click() {
  // Runs over a copy, so a handler may change the list.
  for (const Action& action : std::vector(actions)) action.send();
  clicked.raise();
}

void Button::swell_to(float factor) {
  const auto write = [this](float value) { object().set_swell(swollen_ = value); };
  tweens().kill_all_of(*this);
  tween_value<float>(
      *this, [this] { return swollen_; }, write, factor, factor == 1 ? 0.12 : 0.05)
      .in_real_time();
}

void Toggle::start_on(bool on) {
  on_ = on;
  if (mark) mark->set_active(on);
}

void Toggle::set_on(bool on) {
  if (on == on_) return;
  // The others go off, and report it, before this one goes on. Their calls pass false, so they
  // never enter this branch themselves.
  if (const auto* group = object().nearest_above<ToggleGroup>(); group && on) {
    for (Toggle* other : group->object().all_below<Toggle>()) other->set_on(false);
  }
  start_on(on);
  for (Action action : std::vector(actions)) {
    action.argument = on ? 1 : 0;
    action.send();
  }
  changed.raise(on);
}

void Toggle::click() {
  set_on(!on_ || object().nearest_above<ToggleGroup>());
  clicked.raise();
}

}  // namespace engine
