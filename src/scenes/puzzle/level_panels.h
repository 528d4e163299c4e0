#pragma once

#include "colouring/puzzle/spray.h"
#include "scenes/puzzle/shared.h"

namespace pyxo::scenery::puzzle {

/// Everything that lies over a level: its controls, the hint, the pause and settings panels, and the win.
/// The pictures must have been given to `pictures` before.
void level_panels(Object& scene, Object& ui, Object& templates, GameController& pictures);

}  // namespace pyxo::scenery::puzzle
