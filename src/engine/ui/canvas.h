#pragma once

#include "engine/render/visual.h"

namespace engine {

/// Everything below a canvas is drawn in the order of the tree, at the canvas's own layer and order.
class Canvas : public Component, public Sorted {
 public:
  /// A canvas on the screen sticks to the main camera: its origin is the middle of the stage, which is 6 of its
  /// units high however the camera moves or zooms. Any other stays where its object is.
  bool on_screen = true;

  /// Moves the canvases on the screen to where the camera is now.
  static void follow_camera();
};

/// Fades everything on and below its object.
class CanvasGroup : public Component {
 public:
  explicit CanvasGroup(float first_alpha = 1) : alpha(first_alpha) {}

  float alpha;
};

}  // namespace engine
