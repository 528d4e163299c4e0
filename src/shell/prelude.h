#pragma once

// What nearly every controller needs of the engine. Rarer things (scroll views, colliders, materials) have their
// own headers.

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/per_launch.h"
#include "engine/core/random.h"
#include "engine/effects/particle_system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/store/saved.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace pyxo {
using namespace engine;
}
