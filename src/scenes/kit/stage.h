#pragma once

#include "engine/render/camera.h"
#include "scenes/kit/parts.h"

namespace pyxo::kit {

/// What every scene begins with.
struct Stage {
  Object& camera;
  Object& backdrop;
  /// A canvas on the screen, in front of all sprites. Its units are those of the usual camera.
  Object& ui;
  /// A place for the scene's sound objects.
  Object& sounds;
};

/// Adds the camera, a backdrop that fills its view, and the canvas. The first scene of a launch also gets the
/// background music, which then survives.
Stage stage(Object& scene, std::string_view backdrop, float half_height = Camera::kUsualHalfHeight);

/// A further canvas on the screen. Of two in one layer, that with the higher order is in front.
Object& canvas(Object& parent, std::string name, std::string_view layer = "UI", int order = 0);

/// The scene's controller, on an object of its own.
template <class Controller>
Controller& controller(Object& scene, std::string name = "Controller") {
  return scene.add_child(std::move(name)).add<Controller>();
}

/// The action that calls a handler of a controller.
inline Action call(Component& controller, std::string handler, int argument = 0) {
  return {controller.object(), std::move(handler), argument};
}

}  // namespace pyxo::kit
