#pragma once

#include "colouring/puzzle/holder.h"
#include "scenes/puzzle/shared.h"

namespace pyxo::scenery::puzzle {

/// The template of a bottle, with its liquid and the spray can that it becomes.
Holder& bottle_template(Object& templates);
/// Sets how many world units one of the bottle's own covers.
void size_bottle(Holder& bottle, float scale);

/// Makes the particles on an object look the same under any camera as they would under the usual one.
Object& sized_for_stage(Object& particles);

}  // namespace pyxo::scenery::puzzle
