#pragma once

#include "shell/prelude.h"

namespace pyxo::scenery {

void blush_maker(Object& scene);

}  // namespace pyxo::scenery
