/*
 * Builds the lipstick maker's room from MakerRoom, with glycerine, oil, a colour choice and a
 * tube. The tube carries two per-frame corrections, because the maker animates plain scale and
 * rotation: one holds the lipstick's width while it grows, the other turns the cap's rotation into
 * a flight.
 */
#include "workshop/lipstick_maker.h"

#include "engine/effects/sprite_effects.h"
#include "scenes/workshop/maker_room.h"
#include "scenes/workshop/workshop_scenes.h"

namespace pyxo::scenery {
namespace {

using namespace making;
using workshop::Lipstick_Making_Script;

void add_tube(const MakerRoom& room) {
  Object& jar = room.container("LipstickMaker/Tube", {0, 0.52});
  Object& bullet = jar.add_child("Bullet", {0, 0.46});
  // The bullet's width cancels the lipstick's: at 0.5 the bullet is 2 wide, and the product is 1.
  // Below 0.1 the factor stays at 10, which avoids dividing by the starting scale of 0.
  Object& lipstick = kit::sprite(bullet, "Lipstick_Mixture", "", {}, kAppliance).set_scale(0);
  // It rises out of the sleeve at its full width.
  every_frame(bullet, [&lipstick](Object& self) { self.set_scale({1 / std::max(lipstick.scale().x, 0.1F), 1}); });

  // As the maker turns the cap over, it leaps off and lands beside the tube.
  Object& flight = jar.add_child("Flight");
  Object& cap = kit::sprite(flight, "Cap", "LipstickMaker/Cap", {0, 0.8}, kAppliance + 1);
  every_frame(flight, [&cap](Object& self) {
    // Runs from 0 to 1 as the cap turns through 174 degrees. Halfway the flight is at (0.575,
    // 0.7), at the end at (1.15, -0.8), where the -0.8 cancels the cap's own height in the flight.
    const float turned = std::abs(shortest_turn(0, cap.rotation().x)) / 174;
    self.set_position({1.15F * turned, 4.4F * turned * (1 - turned) - 0.8F * turned});
  });
  kit::two_sided(cap, "LipstickMaker/Cap_Open");
  kit::cast_shadow(cap, {-0.66, -2.27, 1}, -1);
  cap.add<ShineSweep>().set_enabled(false);
  room.cap_button(cap, "cap_btn", jar, {0.25, 0.7});
}

}  // namespace

void lipstick_maker(Object& scene) {
  auto& maker = kit::controller<Lipstick_Making_Script>(scene);
  const MakerRoom room(scene, maker, "LipstickMaker");

  room.growing_layer("Glycerine_in_Bowl", "LipstickMaker/GlycerineFilm");
  room.growing_layer("Oil_in_Bowl", "LipstickMaker/OilPool", {0.3, -0.02});
  room.growing_layer("Color_in_Bowl", "", {-0.3, -0.02});
  room.fading_layer("Mixture");
  room.fading_layer("Mixture2");

  const Stuff glycerine{"Glycerine", Flow::Liquid, {-0.04, 0.96}, "workshop/pour_cream"};
  room.ingredient(Lipstick_Making_Script::kGlycerine, glycerine, 0.2).renderer().load("G_Close");
  room.ingredient(Lipstick_Making_Script::kOil, kOilBottle, 0.3);
  room.colour_choice(maker.palette);
  add_tube(room);
  room.buttons_off_stage();
}

}  // namespace pyxo::scenery
