#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// A window on a list that is longer than it. It clips what lies below its object, and follows a drag (also one
/// that begins on a button in the list, which then does not click), coasts, and follows the mouse wheel.
class ScrollView : public Widget {
 public:
  enum class Axis { Horizontal, Vertical };

  ScrollView(Vec2 window_size, Axis scroll_axis) : Widget(window_size), axis(scroll_axis) {}

  Axis axis;
  /// A child. Its origin is where the list begins: the middle of the list's left or top edge.
  Handle<Object> content;
  float content_length = 0;

  /// From 0 at the left or bottom end to 1 at the right or top end.
  float normalized_position() const;
  void set_normalized_position(float position);
  /// How far the list is scrolled from its beginning, in the object's units.
  float offset() const { return offset_; }
  void set_offset(float offset);
  /// The offset that brings a point of the list, given in the world, nearest to the middle of the window.
  float offset_showing(Vec2 world_point) const;

  /// How far one notch of the wheel scrolls.
  static constexpr float kWheelStep = 0.6F;
  /// Turning away from the player, which is above 0, scrolls back towards the beginning.
  void wheel(float notches) { set_offset(offset_ - notches * kWheelStep); }

  void press(Vec2 point) override;
  void drag(Vec2 point) override;
  void release(Vec2 point, bool tapped) override;
  void cancel() override { held_ = false; }
  void on_create() override { place(offset_); }
  void on_frame() override;

 private:
  float window_length() const { return area().size()[axis == Axis::Horizontal ? 0 : 1]; }
  float range() const { return std::max(0.F, content_length - window_length()); }
  /// How far a world point lies from the middle of the window, towards the end of the list.
  float along(Vec2 world_point) const;
  void place(float offset);

  float offset_ = 0;
  float velocity_ = 0;
  float last_along_ = 0;
  bool held_ = false;
};

}  // namespace engine
