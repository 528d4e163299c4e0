/*
 * Builds the scene shown while the chosen kitchen loads: a van with that kitchen's body and sign
 * crosses the street above a progress bar.
 */
#include "restaurant/kitchen_hub.h"
#include "scenes/restaurant/diner.h"
#include "scenes/restaurant/restaurant_scenes.h"

namespace pyxo::scenery {

void kitchen_loading(Object& scene) {
  using diner::art;
  const kit::Stage stage = kit::stage(scene, art("Hub/Street"));
  kit::controller<restaurant::LoadingManager>(scene);

  const std::string_view kitchen = restaurant::chosen_food().scene;
  Object& van = scene.add_child("Van", {-2.2, -0.95});
  van.move_x_to(2.2, 4.1).ease(Ease::Linear);
  Object& body = kit::float_gently(kit::sprite(van, "Body", art(fmt::format("Hub/Van/{}", kitchen)), {}, 2), 0.04, 0.2);
  kit::sprite(body, "Sign", art(fmt::format("Hub/Icon/{}", kitchen)), {-0.45, 1.72}, 1).set_scale(0.9);
  // The wheels hang on the van and not on its body, so they stay level while the body bobs.
  for (const float x : {-1.15F, 1.15F}) {
    kit::sprite(van, "Wheel", art("Hub/Wheel"), {x, -0.9}, 3).rotate_to(-120, 0.7).ease(Ease::Linear).repeat();
  }

  constexpr float kWidth = 5;
  Object& bar = kit::image(stage.ui, "Progress", "Kit/Bar", {0, -2.66}, Vec2(kWidth + 0.2F, 0.42));
  Object& load = kit::sprite(bar, "load", art("Hub/Load"), {-kWidth / 2, 0});
  // Starts without width at the bar's left end, x = -2.5, and shows nothing until its x scale
  // grows.
  load.set_scale({0, 1});
}

}  // namespace pyxo::scenery
