#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace engine {

class Camera;
class ScrollView;
class Widget;

/// Decides where each press goes: to the frontmost widget, or else to the world, where the object whose
/// collider is hit gets the pointer callbacks and any component may read it from `Input`.
class PointerRouter {
 public:
  explicit PointerRouter(Input& input) : input_(input) {}

  void read_input() { input_.read(); }
  void dispatch();
  /// Disowns the present press, so that it means nothing in the next scene.
  void forget_press();

 private:
  void begin_press(const Camera& camera);
  void follow_widget_press(const Camera& camera);
  void follow_world_press();
  void publish_touches(const Camera& camera);
  void turn_wheel(const Camera& camera) const;
  void tell_grabbed(void (Component::*hook)()) const;

  Input& input_;
  Handle<Widget> widget_;
  Handle<ScrollView> list_;  ///< The list that takes the press over from its button if the pointer wanders.
  Handle<Object> grabbed_;
  Vec2 pressed_at_{};
  bool wandered_ = false;
  bool in_world_ = false;
};

}  // namespace engine
