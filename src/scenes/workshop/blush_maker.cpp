#include "workshop/blush_maker.h"

#include "scenes/workshop/maker_room.h"
#include "scenes/workshop/workshop_scenes.h"
#include "shell/blink_animation.h"

namespace pyxo::scenery {
namespace {

using namespace maker_order;
using workshop::Blushon_Making;

void add_oven(Object& scene, Blushon_Making& maker) {
  Object& oven = kit::sprite(scene, "Oven", "Blush/Oven", {7.57, -0.61}, kAppliance);
  kit::cast_shadow(oven, {-0.86, -1.47, 3.5});

  auto& light = kit::sprite(oven, "Oven_Light", "Blush/OvenLight_Off", {}, kAppliance + 1).add<BlinkAnimation>();
  // The last of the eight frames that fit into the baking time is a dark one.
  light.animArray = {load_sprite("Blush/OvenLight_On"), load_sprite("Blush/OvenLight_Off")};
  light.time = 0.3;
  light.loop = true;
  light.set_enabled(false);

  Object& door = kit::sprite(oven, "Oven_Door", "Blush/OvenDoor", {0.06, -0.56}, kAppliance + 1);
  kit::two_sided(door, "Blush/OvenDoor_Inside");
  workshop::TapButton& button = kit::on_press(door, call(maker, "oven_door_btn1"));
  button.targetScale = 1.03;
  button.buttonDownSound = "workshop/door";
  button.set_enabled(false);

  kit::sprite(oven, "Hand1", "Kit/Hand", {0.75, 0.4}, kHint).set_rotation(78.233).hide();
  kit::sprite(oven, "Hand2", "Kit/Hand", {0.75, -1.25}, kHint).set_rotation(78.233).hide();
}

void add_compact(Object& scene, Blushon_Making& maker) {
  Object& jar = kit::sprite(scene, "Blushon_Jar", "Blush/Compact", {7.4, -1.44}, kAppliance);
  kit::cast_shadow(jar, {-0.55, -1.99, 2.5});
  // The maker grows the mixture to half of its size in the bowl; the pan stretches that to fill the compact.
  Object& pan = jar.add_child("Pan", {0, 0.16}).set_scale({1.42, 1.95});
  kit::sprite(pan, "Jar_Mixture", "", {}, kAppliance).set_scale(0);

  Object& cap = kit::sprite(jar, "Jar_Cap", "Blush/Lid", {0, 0.68}, kAppliance + 1);
  kit::two_sided(cap, "Blush/Lid_Inside");
  workshop::TapButton& button = kit::on_tap(cap, call(maker, "jar_cap_btn"));
  button.targetScale = 1.04;
  button.buttonPressedSound = "kit/pop";
  button.set_enabled(false);
  MakerRoom::tap_hint(cap, jar, {0.35, 0.1});
}

}  // namespace

void blush_maker(Object& scene) {
  using enum Flow::Kind;
  auto& maker = kit::controller<Blushon_Making>(scene);
  MakerRoom room(scene, maker, "Blush/Room");

  Object& bowl = room.bowl("Lilac", -1.23);
  room.fading_layer("Melt_Wax", "Blush/MeltedWax");
  room.growing_layer("Wax_in_Bowl", "Blush/WaxHeap");
  room.growing_layer("C_Oil_Bowl", "Blush/CoconutPool", {0.42, 0});
  room.growing_layer("Oil_in_Bowl", "Blush/OilPool", {0.3, -0.03});
  room.growing_layer("Color_in_Bowl", "", {-0.3, -0.02});
  room.fading_layer("Mixture", "");
  room.fading_layer("Mixture2", "");
  MakerRoom::flow(bowl, {"Bowl_Particle", Liquid, "", {1.4, 0.42}, -14, 2.2, -1.28});

  MakerRoom::flow(room.ingredient({"Wax", "Ingredient/Wax", {3.7, -0.84}}),
                  {"Wax_Particle", Grains, "Workshop/WaxBead", {0, 0.7}, 200, 1.3});
  MakerRoom::flow(room.ingredient({"Coconut_Oil", "Ingredient/CoconutOil", {3.55, -0.77}}),
                  {"Coconut_Particle", Liquid, "Workshop/Drop_Coconut", {0, 0.78}, 205, 0.9});
  MakerRoom::flow(room.ingredient({"Oil_Bottle", "Ingredient/Oil", {3.69, -0.83}}),
                  {"Oil_Particle", Liquid, "Workshop/Drop_Oil", {0, 1.18}, 195, 1.2});
  room.sound("Wax_Sound", "workshop/beads");
  room.sound("Coconut_Oil_Sound", "workshop/pour_cream");
  room.sound("Oil_Sound", "workshop/pour_thin");
  room.sound("Oven_Sound", "workshop/oven");

  add_oven(scene, maker);
  room.colour_choice({"Red", "Purple", "Blue", "Green", "Pink"});
  maker.obj = room.spoon("Spoon");
  room.spoon_indicator("spoon_id", {1.13, -0.82});
  room.progress_bar("Bar1", "DepthMask");
  add_compact(scene, maker);
  room.finish_buttons();
}

}  // namespace pyxo::scenery
