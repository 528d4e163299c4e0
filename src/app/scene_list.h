#pragma once

#include "engine/scene/scenes.h"

namespace pyxo {

/// Every scene of the game, with its build index.
engine::SceneList scene_list();

}  // namespace pyxo
