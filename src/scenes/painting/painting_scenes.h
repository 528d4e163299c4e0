/*
 * Fills a given scene with the painting page, toolbars and panels.
 */
#pragma once

#include "shell/prelude.h"

namespace pyxo::scenery {

void painting(Object& scene);

}  // namespace pyxo::scenery
