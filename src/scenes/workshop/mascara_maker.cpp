/*
 * Fills a MakerRoom with what mascara needs: the things that lie in the bowl, those that pour into
 * it, a second spoon and the tube. The building runs once, in the order of the calls at the end;
 * from then on, small callbacks run every frame to keep the tube and the hints in step with the
 * bowl and the maker. The layers have to come before the tube, which finds Mixture2 by name.
 */
#include "workshop/mascara_maker.h"

#include "scenes/workshop/maker_room.h"
#include "scenes/workshop/workshop_scenes.h"

namespace pyxo::scenery {
namespace {

using namespace making;
using Mascara = workshop::Mascara_Making_Script;

const Stuff kJug{"Jug", Flow::Liquid, {-0.68, 0.72}, "workshop/pour_thin"};

// The order of these calls is the drawing order. Once faded in, Mixture covers the ten layers
// listed before it; the second water and charcoal then lie on top of that, and Mixture2 covers
// them all. A layer moved past a mixture would show above it.
void add_layers(const MakerRoom& room) {
  room.growing_layer("C_Oil_Bowl", "MascaraMaker/CoconutPool");
  room.growing_layer("Water_in_Bowl", "MascaraMaker/Water");
  room.growing_layer("Butter_in_Bowl", "MascaraMaker/ButterPats", {0.3, 0.06});
  room.growing_layer("Wax_in_Bowl1", "MascaraMaker/WaxBeads", {-0.3, 0.12});
  room.growing_layer("Wax_in_Bowl2", "MascaraMaker/WaxBeads", {-0.66, -0.02});
  room.growing_layer("Wax_in_Bowl3", "MascaraMaker/WaxBeads", {-0.2, -0.1});
  room.growing_layer("Vitamin_in_Bowl1", "MascaraMaker/Capsules", {0.74, -0.04});
  room.growing_layer("Vitamin_in_Bowl2", "MascaraMaker/Capsules", {0.24, -0.16});
  room.growing_layer("Vitamin_in_Bowl3", "MascaraMaker/Capsules", {-0.42, 0.06});
  room.growing_layer("Charcoal_Layer", "MascaraMaker/CharcoalDust", {0, 0.1});
  room.fading_layer("Mixture", "MascaraMaker/FirstMixture");
  room.growing_layer("W_in_Bowl", "MascaraMaker/WaterPool", {0.36, -0.02});
  room.growing_layer("Charcoal_in_Bowl", "MascaraMaker/CharcoalHeap", {-0.35, 0});
  room.fading_layer("Mixture2", "MascaraMaker/Black");
}

void add_ingredients(const MakerRoom& room) {
  room.ingredient(Mascara::kCoconutOil, kCoconutBottle, 0.2);
  room.ingredient(Mascara::kButter, {"Butter", Flow::Chunks, {-0.1, 0.7}, "workshop/plops", false}, 0.3);
  room.ingredient(Mascara::kWax, kWaxJar, -0.1);
  Object& plate = room.ingredient(Mascara::kVitamins, {"Plate", Flow::Chunks, {-0.8, 0.16}, nullptr, false}, 0.25);
  // The heaps stand 0.44 apart, starting at -0.44, so the second one sits at the middle of the
  // plate.
  for (float x = -0.44F; const char* name : Mascara::kCapsules) {
    kit::sprite(plate, name, "MascaraMaker/CapsuleHeap", {x, 0.1}, kItem + 1);
    x += 0.44F;
  }
  room.ingredient(Mascara::kWater, kJug, 0.3);
  room.ingredient(Mascara::kCharcoal, {"Charcoal", Flow::Dust, {0.14, 0.7}, "workshop/sift"}, -0.35, "Cork");
  room.ingredient(Mascara::kMoreWater, kJug, 0.36);
}

void add_second_spoon(const MakerRoom& room, Mascara& maker) {
  Object& spoon = room.stirring(Mascara::kSecondStirring, "MascaraMaker/Spoon2");
  maker.obj2 = spoon;
  // The spoons share one indicator, which stays hidden until the second has been let go. Another stands in till then.
  Object& shared = find("Spoon_Ind");
  once(
      spoon, [&maker] { return maker.spoon_helper2; },
      [&spoon, &holder = shared.parent()] {
        // The place is read before the change of parent and written back after it, so the holder
        // keeps the offset it had before.
        const Vec3 place = holder.position();
        holder.set_parent(spoon);
        holder.set_position(place);
      });
  Object& stand_in = kit::sprite(spoon, "Spoon2_Ind", "Workshop/StirHint", {0.45, 1}, kHint);
  stand_in.move_x_to(-0.45, 0.45).ease(Ease::InOutSine).yoyo();
  show_while(stand_in, [&spoon, &shared] {
    const auto* drag = spoon.try_get<workshop::MakerDrag>();
    return drag && !drag->held() && !shared.shown();
  });
}

void add_tube(const MakerRoom& room) {
  Object& jar = room.container("MascaraMaker/Tube", {0, 0.98}, "MascaraMaker/Drop");
  // The tube's window fills as the bowl empties, and the wand beside it takes on the colour.
  const auto filled = [&mixture = find("Mixture2")] { return 1 - std::sqrt(std::max(mixture.scale().x, 0.F)); };
  Object& level = kit::sprite(jar, "Level", "MascaraMaker/TubeFull", {}, kAppliance);
  Object& mask = jar.add_child("LevelMask").set_rotation(90);
  level.renderer().mask = mask.add<SpriteMask>(load_sprite("Kit/BarMask"));
  // At mixture scale 1 the tube is empty and the mask stands at -0.7; at 0.25 the root is 0.5, so
  // it is half way, at -0.05; at 0 it reaches 0.6. Mixture2 must therefore not start at scale 0,
  // which would read as a full tube.
  every_frame(mask.set_scale({1, 3}), [=](Object& self) { self.set_position({0, glm::mix(-0.7F, 0.6F, filled())}); });

  Object& wand = kit::sprite(jar, "Wand", "MascaraMaker/Wand", {0.9, -0.86}, kAppliance);
  kit::cast_shadow(wand, {0.06, -2.1, 0.8}, -1);
  // The coat stays transparent until the tube is nine tenths full, which is when the mixture has
  // shrunk to scale 0.01. At 0.95 it is half opaque.
  every_frame(kit::sprite(wand, "Coat", "MascaraMaker/WandCoat", {}, kAppliance),
              [=](Object& self) { self.renderer().color.a = glm::smoothstep(0.9F, 1.F, filled()); });
}

}  // namespace

void mascara_maker(Object& scene) {
  auto& maker = kit::controller<Mascara>(scene);
  // The room is gone when this function returns, so the callbacks above hold on to objects and the
  // maker, not to the room.
  const MakerRoom room(scene, maker, "MascaraMaker");
  add_layers(room);
  add_ingredients(room);
  add_second_spoon(room, maker);
  add_tube(room);
  room.buttons_off_stage();
}

}  // namespace pyxo::scenery
