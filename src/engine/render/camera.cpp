/*
 * Converts between screen and world positions and finds the camera to draw through. Both
 * conversions go through the visible rectangle, so they follow the object's position and the zoom
 * as they stand at the call.
 */
#include "engine/render/camera.h"

#include "engine/scene/world.h"

namespace engine {

Rect Camera::view() const {
  // The width follows from the screen's shape. With a half height of 3, the view is 6 high at zoom
  // 1 and 3 high at zoom 2.
  return Rect::around(object().world_position(), kScreenSize * (2 * half_height / zoom / kScreenSize.y));
}

Vec2 Camera::screen_to_world(Vec2 screen) const {
  const Rect seen = view();
  return seen.centre() + (screen / kScreenSize - 0.5F) * seen.size();
}

Vec2 Camera::world_to_screen(Vec2 world) const {
  const Rect seen = view();
  return ((world - seen.centre()) / seen.size() + 0.5F) * kScreenSize;
}

Ray Camera::ray_through(Vec2 screen) const { return {Vec3(screen_to_world(screen), object().world_position().z)}; }

Camera* try_main_camera() {
  // Not `live`, which a camera is only after its creation hook: other creation hooks may come first.
  for (Component* camera : world().components_of<Camera>()) {
    if (camera->enabled() && !camera->doomed() && camera->object().active_in_scene()) {
      return static_cast<Camera*>(camera);
    }
  }
  return nullptr;
}

Camera& main_camera() {
  if (Camera* camera = try_main_camera()) return *camera;
  throw Missing("the scene has no camera");
}

}  // namespace engine
