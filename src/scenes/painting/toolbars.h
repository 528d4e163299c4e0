#pragma once

#include "colouring/painting/paint_scene.h"

namespace pyxo::scenery::sketchbook {

/// Fills the three trays round the sheet with pens, paints, sliders and buttons, and hands them to the controller.
void add_toolbars(Object& ui, colouring::GameViewController& view);

}  // namespace pyxo::scenery::sketchbook
