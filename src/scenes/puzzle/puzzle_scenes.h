#pragma once

#include "shell/prelude.h"

namespace pyxo::scenery {

void puzzle_level(Object& scene);
void puzzle_splash(Object& scene);
void puzzle_menu(Object& scene);

/// The level store, the game manager and the scene-load manager, which outlive the first scene that has them.
void puzzle_managers(Object& scene);

}  // namespace pyxo::scenery
