/*
 * Declares the contest's scene builders, which take the scene by reference.
 */
#pragma once

#include "shell/prelude.h"

namespace pyxo::scenery {

void contest_dress_up(Object& scene);
void contest_compare(Object& scene);

}  // namespace pyxo::scenery
