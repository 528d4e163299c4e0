/*
 * Declares the functions that build the workshop's product menu, its market and its five makers
 * under a given scene object.
 */
#pragma once

#include "shell/prelude.h"

namespace pyxo::scenery {

void product_menu(Object& scene);
void market(Object& scene);
void blush_maker(Object& scene);
void eye_shadow_maker(Object& scene);
void lipstick_maker(Object& scene);
void mascara_maker(Object& scene);
void nail_polish_maker(Object& scene);

}  // namespace pyxo::scenery
