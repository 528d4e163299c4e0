#pragma once

#include "engine/core/signal.h"
#include "engine/ui/widget.h"

namespace engine {

/// A knob that is dragged along the object's x axis to choose a value.
class Slider : public Widget {
 public:
  using Widget::Widget;

  float low = 0;
  float high = 1;
  /// Equal steps of the knob multiply the value instead of adding to it, which suits sizes. `low` must be above 0.
  bool geometric = false;
  /// How far the knob goes from end to end; the middle of its way is the object's origin.
  float travel = 1;
  Handle<Object> knob;
  /// Raised on every change that the pointer makes.
  Signal<float> changed;

  float value() const { return value_; }
  /// Sets how it starts, telling nobody.
  void start_at(float value);

  void press(Vec2 point) override { drag(point); }
  void drag(Vec2 point) override;
  std::optional<PressResponse> press_response() const override { return PressResponse{}; }

 private:
  void set_value(float value);

  float value_ = 0;
};

}  // namespace engine
