#pragma once

// The whole scene kit, for a scene file to include.

#include "scenes/kit/controls.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/figure.h"
#include "scenes/kit/parts.h"
#include "scenes/kit/popups.h"
#include "scenes/kit/stage.h"

namespace pyxo::scenery {
using kit::call;
using kit::Hue;
}  // namespace pyxo::scenery
