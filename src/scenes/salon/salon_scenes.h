/*
 * Declares three scene functions, each taking the scene object by reference.
 */
#pragma once

#include "engine/scene/object.h"

namespace pyxo::scenery {

void char_selection(engine::Object& scene);
void dress_up(engine::Object& scene);
void make_up(engine::Object& scene);

}  // namespace pyxo::scenery
