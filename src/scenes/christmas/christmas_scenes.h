/*
 * Declares the functions that build the Christmas make-up and dress-up scenes.
 */
#pragma once

#include "shell/prelude.h"

namespace pyxo::scenery {

void christmas_makeup(Object& scene);
void christmas_dress_up(Object& scene);

}  // namespace pyxo::scenery
