/*
 * Builds the nail polish scene: the bowl's layers, the colours and ingredients that go into it,
 * and the bottle that receives the result. The bottle's callbacks read two values each frame, the
 * scale of the polish and the position of the cap, and derive the remaining motion from them, so
 * whatever changes those two drives the whole bottle.
 */
#include "workshop/nail_polish_maker.h"

#include "scenes/workshop/maker_room.h"
#include "scenes/workshop/workshop_scenes.h"

namespace pyxo::scenery {
namespace {

using namespace making;
using Polish = workshop::Nail_Polish_Script;

void add_bottle(const MakerRoom& room) {
  Object& jar = room.container("NailMaker/Bottle", {0, 0.58});
  Object& level = jar.add_child("Level", {0, -0.86});
  // The holder undoes the polish's horizontal scale: at 0.5 it is stretched by 2, for a width of
  // 1. The floor of 0.05 avoids a division by zero at the start and limits the stretch to 20.
  Object& polish = kit::sprite(level, "Jar_Mixture", "", {}, kAppliance + 1).set_scale(0);
  polish.renderer().mask = jar.add<SpriteMask>(load_sprite("NailMaker/Bottle_Inside"));
  // It rises at its full width.
  every_frame(level, [&polish](Object& self) { self.set_scale({1 / std::max(polish.scale().x, 0.05F), 1}); });
  kit::sprite(jar, "Glass", "NailMaker/BottleFront", {}, kAppliance + 2);

  // On its way aside the cap leaps clear of the neck and turns over, to stand with its brush in the air.
  Object& flight = jar.add_child("Flight");
  Object& cap = kit::sprite(flight, "Jar_Cap", "NailMaker/Cap", Polish::kCapOn, kAppliance + 3);
  // The brush flies and turns with the cap, its parent, but is drawn behind the polish and the
  // glass.
  kit::sprite(cap, "Brush", "NailMaker/Brush", {}, kAppliance);
  // Here way is 1 when the cap has reached kCapOff, whose x must not be 0. The lift is 0 at both
  // ends and peaks at 1.5 half way, where the cap has turned by only 45 of its 180 degrees. The
  // lift goes to the parent, so it adds to the cap's own movement instead of overwriting it.
  every_frame(flight, [&cap](Object& self) {
    const float way = cap.position().x / Polish::kCapOff.x;
    self.set_position({0, 6 * way * (1 - way)});
    cap.set_rotation(-180 * way * way);
  });
  kit::cast_shadow(cap, {-0.68, -2.23, 0.8}, -1);
  room.cap_button(cap, "jar_cap_btn", jar, {0.2, 1.1});
}

}  // namespace

void nail_polish_maker(Object& scene) {
  auto& maker = kit::controller<Polish>(scene);
  const MakerRoom room(scene, maker, "NailMaker");

  room.growing_layer("Color_in_Bowl", "");
  room.growing_layer("Water_in_Bowl", "NailMaker/WaterPool", {0.44, 0.02});
  room.growing_layer("Base_in_Bowl", "NailMaker/BasePool", {-0.1, -0.03});
  room.growing_layer("Glitter_in_Bowl", "NailMaker/Glitter");
  room.growing_layer("Steel_in_Bowl", "NailMaker/SteelBalls", {0.2, 0});
  room.fading_layer("Mixture");
  room.fading_layer("Mixture2");

  room.colour_choice(maker.palette);
  room.ingredient(Polish::kWater, {"Water", Flow::Liquid, {-0.08, 1.06}, "workshop/pour_thin"}, 0.3);
  room.ingredient(Polish::kBase, {"Base", Flow::Liquid, {-0.09, 0.9}, "workshop/pour_cream"}, -0.05);
  room.ingredient(Polish::kCucumber, {"Cucumber", Flow::Chunks, {-0.06, 0.72}, "workshop/plops"}, -0.1);
  room.ingredient(Polish::kGlitter, {"Glitter", Flow::Dust, {-0.08, 0.84}, "workshop/twinkle"}, 0);
  room.ingredient(Polish::kSteel, {"Steel", Flow::Grains, {-0.08, 0.86}, "workshop/clinks"}, 0.2, "Steel_Bottle_Cap");
  add_bottle(room);
  room.buttons_hidden();
}

}  // namespace pyxo::scenery
