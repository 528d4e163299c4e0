/*
 * Converts between the pointer's place, the value and the knob's place. A drag goes through
 * `set_value` to `start_at`, which clamps, so dragging past an end is harmless.
 */
#include "engine/ui/slider.h"

#include "engine/scene/object.h"

namespace engine {

void Slider::start_at(float value) {
  value_ = std::clamp(value, low, high);
  // Geometric from 1 to 100, a value of 10 gives 0.5: the knob's middle.
  const float part = geometric ? std::log(value_ / low) / std::log(high / low) : (value_ - low) / (high - low);
  if (knob) knob->set_position({(part - 0.5F) * travel, knob->position().y});
}

void Slider::set_value(float value) {
  const float before = value_;
  start_at(value);
  if (value_ != before) changed.raise(value_);
}

void Slider::drag(Vec2 point) {
  const std::optional<Vec2> local = object().to_local(point);
  if (!local) return;
  const float part = local->x / travel + 0.5F;
  set_value(geometric ? low * std::pow(high / low, part) : glm::mix(low, high, part));
}

}  // namespace engine
