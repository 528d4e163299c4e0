/*
 * Declares the functions that build the restaurant scenes, each in the scene object it is given.
 */
#pragma once

#include "shell/prelude.h"

namespace pyxo::scenery {

void kitchen_hub(Object& scene);
void kitchen_loading(Object& scene);
void burger_kitchen(Object& scene);
void pizza_kitchen(Object& scene);
void donut_kitchen(Object& scene);
void fish_kitchen(Object& scene);

}  // namespace pyxo::scenery
