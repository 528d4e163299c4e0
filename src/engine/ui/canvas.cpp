/*
 * Keeps on-screen canvases over the main camera's view.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {

void Canvas::follow_camera() {
  const Camera* camera = try_main_camera();
  if (!camera) return;
  const Vec3 centre(camera->view().centre(), 0);
  // 1 at the usual half height and zoom 1. Zoom 2 gives 0.5, so the canvas covers the same part of
  // the view.
  const Vec3 scale(camera->half_height / camera->zoom / Camera::kUsualHalfHeight);
  for (Component* component : world().components_of<Canvas>()) {
    Object& object = component->object();
    if (!static_cast<Canvas*>(component)->on_screen) continue;
    // Written only on a difference, so a still camera sets nothing.
    if (object.world_position() != centre) object.set_world_position(centre);
    if (object.scale() != scale) object.set_scale(scale);
  }
}

}  // namespace engine
