#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A line of sight. Cameras are orthographic and look along +z.
struct Ray {
  Vec3 origin;
};

/// Shows the world around its object.
class Camera : public Component {
 public:
  static constexpr float kUsualHalfHeight = 3;

  float half_height = kUsualHalfHeight;
  /// Magnifies: at 2 the camera shows half as much in each direction.
  float zoom = 1;

  Rect view() const;
  Vec2 screen_to_world(Vec2 screen) const;
  Vec2 world_to_screen(Vec2 world) const;
  Ray ray_through(Vec2 screen) const;
};

/// The camera that the stage is drawn through: the oldest one that is on. Throws `Missing` without one.
Camera& main_camera();
Camera* try_main_camera();

}  // namespace engine
