/*
 * Builds the eye shadow maker's room from MakerRoom, with one powder, a choice of glitter colours
 * and a shell with a lid. The controller is made before the room because the room reads its
 * recipe. Unlike a room with its buttons off stage, this one leaves them in place but hidden and
 * disabled.
 */
#include "workshop/eye_shadow_maker.h"

#include "scenes/workshop/maker_room.h"
#include "scenes/workshop/workshop_scenes.h"

namespace pyxo::scenery {
namespace {

using namespace making;
using workshop::EyeShade_Making;

void add_shell(const MakerRoom& room) {
  Object& jar = room.container("EyeShadow/Shell", {-0.1, 0.16});
  // The same sprite lies in the bowl; the pan squeezes it to fit.
  Object& pan = jar.add_child("Pan", {0, 0.17}).set_scale({0.66, 0.9});
  kit::sprite(pan, "Jar_Mixture", "", {}, kAppliance).set_scale(0);

  Object& cap = kit::sprite(jar, "Jar_Cap", "EyeShadow/Lid", {0, 0.68}, kAppliance + 1);
  kit::two_sided(cap, "EyeShadow/Lid_Inside");
  room.cap_button(cap, "jar_cap_btn", jar, {0.35, 0.1});
}

}  // namespace

void eye_shadow_maker(Object& scene) {
  auto& maker = kit::controller<EyeShade_Making>(scene);
  const MakerRoom room(scene, maker, "EyeShadow");
  kit::twinkles(scene, "Stars", {0, 0.9}, {2.4, 1.8}).particles().emission.size = {0.2, 0.45};

  room.growing_layer("Powder_in_Bowl", "EyeShadow/PowderHeap", {0, -0.04});
  room.growing_layer("Glitter_in_Bowl", "", {-0.3, 0});
  room.fading_layer("Mixture");

  room.ingredient(EyeShade_Making::kPowder, {"Powder", Flow::Dust, {-0.26, 0.82}, "workshop/sift", false}, 0.15);
  room.colour_choice(maker.palette);
  add_shell(room);
  room.buttons_hidden();
}

}  // namespace pyxo::scenery
