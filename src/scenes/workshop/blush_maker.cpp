/*
 * Builds the blush maker's room on top of the shared MakerRoom. The controller comes first, since
 * MakerRoom reads its recipe and fills in some of its fields while being constructed. The rest
 * adds what is particular to blush: the layers in the bowl, three ingredients, an oven and a
 * compact with a lid. The oven's light, steam and door wait for the maker, which drives them by
 * switching components on.
 */
#include "workshop/blush_maker.h"

#include "scenes/workshop/maker_room.h"
#include "scenes/workshop/workshop_scenes.h"
#include "shell/blink_animation.h"

namespace pyxo::scenery {
namespace {

using namespace making;
using workshop::Blushon_Making;

void add_oven(Object& scene, Blushon_Making& maker) {
  Object& oven = kit::sprite(scene, "Oven", "Blush/Oven", {7.57, -0.61}, kAppliance);
  kit::cast_shadow(oven, {-0.86, -1.47, 3.5});

  auto& light = kit::sprite(oven, "Oven_Light", "Blush/OvenLight_Off", {}, kAppliance + 1).add<BlinkAnimation>();
  // The last of the eight frames that fit into the baking time is a dark one.
  light.animArray = {load_sprite("Blush/OvenLight_On"), load_sprite("Blush/OvenLight_Off")};
  light.time = 0.3;
  light.loop = true;
  // The light doubles as the signal for baking: it starts disabled, and the steam below begins
  // when it is enabled.
  light.set_enabled(false);

  Object& steam = kit::particles(oven, "Steam", "Kit/Puff", {0.06, 1.55},
                                 {.rate = 9,
                                  .duration = 2.5,
                                  .spread = {1.8, 0},
                                  .life = {0.9, 1.3},
                                  .direction = {80, 100},
                                  .speed = {0.5, 0.9},
                                  .size = {0.5, 0.9},
                                  .growth = 1.8,
                                  .fade_in = 0.2,
                                  .fade_out = 0.6},
                                 0);
  // The condition keeps a reference to the light, so the light has to exist before this is set up.
  once(
      steam, [&light] { return light.enabled(); }, [&steam] { steam.particles().play(); });

  Object& door = kit::sprite(oven, "Oven_Door", "Blush/OvenDoor", {0.06, -0.56}, kAppliance + 1);
  kit::two_sided(door, "Blush/OvenDoor_Inside");
  workshop::TapButton& button = kit::on_press(door, call(maker, "oven_door_btn1"));
  button.targetScale = 1.03;
  button.buttonDownSound = "workshop/door";
  // Takes no press until something enables it, so the door cannot be opened ahead of its step.
  button.set_enabled(false);

  kit::sprite(oven, "Hand1", "Kit/Hand", {0.75, 0.4}, kHint).set_rotation(78.233).hide();
  kit::sprite(oven, "Hand2", "Kit/Hand", {0.75, -1.25}, kHint).set_rotation(78.233).hide();
}

void add_compact(const MakerRoom& room) {
  Object& jar = room.container("Blush/Compact", {-0.1, 0.16});
  // The maker grows the mixture to half of its size in the bowl; the pan stretches that to fill the compact.
  Object& pan = jar.add_child("Pan", {0, 0.16}).set_scale({1.42, 1.95});
  kit::sprite(pan, "Jar_Mixture", "", {}, kAppliance).set_scale(0);

  Object& cap = kit::sprite(jar, "Jar_Cap", "Blush/Lid", {0, 0.68}, kAppliance + 1);
  kit::two_sided(cap, "Blush/Lid_Inside");
  room.cap_button(cap, "jar_cap_btn", jar, {0.35, 0.1});
}

}  // namespace

void blush_maker(Object& scene) {
  auto& maker = kit::controller<Blushon_Making>(scene);
  const MakerRoom room(scene, maker, "Blush");

  room.fading_layer("Melt_Wax", "Blush/MeltedWax");
  room.growing_layer("Wax_in_Bowl", "Blush/WaxHeap");
  room.growing_layer("C_Oil_Bowl", "Blush/CoconutPool", {0.42, 0});
  room.growing_layer("Oil_in_Bowl", "Blush/OilPool", {0.3, -0.03});
  room.growing_layer("Color_in_Bowl", "", {-0.3, -0.02});
  room.fading_layer("Mixture");
  room.fading_layer("Mixture2");

  room.ingredient(Blushon_Making::kWax, kWaxJar, 0.15);
  // The last number is where the stream lands, measured across from the middle of the bowl's
  // surface. It matches the x of the layer being fed, 0.42 here and 0.3 for the oil, so move the
  // two together.
  room.ingredient(Blushon_Making::kCoconutOil, kCoconutBottle, 0.42);
  room.ingredient(Blushon_Making::kOil, kOilBottle, 0.3);
  room.sound("Oven_Sound", "workshop/oven");
  add_oven(scene, maker);
  room.colour_choice(maker.palette);
  add_compact(room);
  room.buttons_off_stage();
}

}  // namespace pyxo::scenery
