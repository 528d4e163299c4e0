#include "engine/ui/slider.h"

#include "engine/scene/object.h"

namespace engine {

void Slider::start_at(float value) {
  value_ = std::clamp(value, low, high);
  if (knob) knob->set_position({((value_ - low) / (high - low) - 0.5F) * travel, knob->position().y});
}

void Slider::set_value(float value) {
  const float before = value_;
  start_at(value);
  if (value_ == before) return;
  action.send();
  changed.raise(value_);
}

void Slider::drag(Vec2 point) {
  if (const auto local = object().to_local(point)) set_value(glm::mix(low, high, local->x / travel + 0.5F));
}

}  // namespace engine
