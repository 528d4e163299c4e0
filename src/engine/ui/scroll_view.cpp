#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kFriction = 4;     // A coasting list loses all but 1/e of its speed in a quarter of a second.
constexpr float kSlowest = 0.05F;  // Units a second.

}  // namespace

float ScrollView::normalized_position() const {
  const float part = range() > 0 ? offset_ / range() : 0;
  return axis == Axis::Horizontal ? part : 1 - part;
}

void ScrollView::set_normalized_position(float position) {
  set_offset((axis == Axis::Horizontal ? position : 1 - position) * range());
}

void ScrollView::set_offset(float offset) {
  velocity_ = 0;
  place(offset);
}

float ScrollView::offset_showing(Vec2 world_point) const {
  return std::clamp(offset_ + along(world_point), 0.F, range());
}

float ScrollView::along(Vec2 world_point) const {
  const Vec2 local = object().to_local(world_point).value_or(Vec2(0));
  return axis == Axis::Horizontal ? local.x : -local.y;
}

void ScrollView::place(float offset) {
  offset_ = std::clamp(offset, 0.F, range());
  const float beginning = window_length() / 2 + offset_;
  content->set_position(axis == Axis::Horizontal ? Vec2(-beginning, 0) : Vec2(0, beginning));
}

void ScrollView::press(Vec2 point) {
  held_ = true;
  velocity_ = 0;
  last_along_ = along(point);
}

void ScrollView::drag(Vec2 point) {
  const float now = along(point);
  const float step = std::exchange(last_along_, now) - now;
  place(offset_ + step);
  // Smoothed over a few frames, since a finger's positions do not come in step with them.
  const float frame_time = game_clock().real_frame_time;
  if (frame_time > 0) velocity_ = glm::mix(velocity_, step / frame_time, 0.35F);
}

void ScrollView::release(Vec2 /*point*/, bool /*tapped*/) { held_ = false; }

void ScrollView::on_frame() {
  if (held_ || std::abs(velocity_) < kSlowest) return;
  const float frame_time = game_clock().real_frame_time;
  place(offset_ + velocity_ * frame_time);
  velocity_ *= std::exp(-kFriction * frame_time);
}

}  // namespace engine
