/*
 * Describes the making of mascara as tables of ingredients and stirrings, and chains them into one
 * sequence. The drag table ties each object to a method that tips it, and the routine handed to
 * that tip pours it and presents the next, so the order of steps lives in the links between these
 * routines. Water leads to the first stirring and the second jug to the second, which has its own
 * spoon, count and flags and is run by the frame method here. After that the jar comes in, the
 * bowl is emptied into it, and the reward is paid.
 */
#include "workshop/mascara_maker.h"

#include "shell/routes.h"

namespace pyxo::workshop {
namespace {

const Move kAway{{7.13, -1}, Ease::Linear};
const Rect kSpoonClamp{{-0.2, -0.87}, {1.17, -0.16}};
const Indicator kSpoonIndicator{"Spoon_Ind", "spoon_id2"};

// These are the layers of the five ingredients poured before the first stirring, faded out
// together as the mixture fades in. A new layer for one of those ingredients belongs here too, or
// it stays in view over the finished mixture.
const std::vector<const char*> kPoured{"Water_in_Bowl",    "C_Oil_Bowl",       "Butter_in_Bowl",
                                       "Wax_in_Bowl1",     "Wax_in_Bowl2",     "Wax_in_Bowl3",
                                       "Vitamin_in_Bowl1", "Vitamin_in_Bowl2", "Vitamin_in_Bowl3"};
// Mixture, the result of the first stirring, is listed as something poured because the second
// stirring replaces it with Mixture2.
const std::vector<const char*> kPouredLater{"W_in_Bowl", "Charcoal_in_Bowl", "Mixture"};

// Each milestone opens with its stroke count. From 20 to 60 strokes the poured layers go 0.6, 0.3,
// 0 while Mixture goes 0.3, 0.6, 1; from 80 to 110 only its look changes, and 130 ends the
// stirring.
const Stirring kFirstStirring{
    .spoon = {.object = "Spoon", .indicator = kSpoonIndicator, .clamp = kSpoonClamp},
    .spoon_in = {{0.33, -1.27}, Ease::OutBack},
    .shows_indicator = false,
    .milestones =
        {
            {20, 0.3125, {{kPoured, 0.6}, {{"Mixture"}, 0.3}}},
            {40, 0.625, {{kPoured, 0.3}, {{"Mixture"}, 0.6}}},
            {60, 0.625, {{kPoured, 0}, {{"Mixture"}, 1}}},
            {80, 0.9375, {}, Look{"Mixture", "Mascara1"}},
            {100, 1.25, {}, Look{"Mixture", "Mascara2"}},
            {110, 1.5625, {}, Look{"Mixture", "Mascara3"}},
            {130, 2.5},
        },
};

const Recipe kRecipe{
    .product = "mascara",
    .bowl_in = {{0, -1.46}, Ease::OutBack},
    .item_box = {{-1.8, -2.26}, {1.48, 1.38}},
    .stirring = kFirstStirring,
    .filling = {.jar = "Jar",
                .jar_in = {2.97, -1.47},
                .bowl_indicator = {"Bowl_Ind", "b3_ind", 1},
                .jar_box = {{1.71, -2.41}, {4.33, 1.01}},
                .pose = {{1.93, 0.77}, -60},
                .on_show = {0, -1.293}},
};

}  // namespace

// Has its own spoon, bar, mask and sound, but shares the indicator and clamp of the first. The
// change to Mixture2 is complete at 60 strokes, and the remaining 50 only lead up to the end at
// 110.
const Stirring Mascara_Making_Script::kSecondStirring{
    .spoon = {.object = "Spoon2", .indicator = kSpoonIndicator, .clamp = kSpoonClamp, .sound = "Spoon_Sound2"},
    .spoon_in = {{0.33, -1.27}, Ease::OutBack},
    .bar = "Bar2",
    .mask = "DepthMask1",
    .shows_indicator = false,
    .milestones =
        {
            {20, 0.3125, {{kPouredLater, 0.6}, {{"Mixture2"}, 0.3}}},
            {40, 0.3125, {{kPouredLater, 0.3}, {{"Mixture2"}, 0.6}}},
            {60, 1.25, {{kPouredLater, 0}, {{"Mixture2"}, 1}}},
            {110, 2.5},
        },
};

const Ingredient Mascara_Making_Script::kCoconutOil{.name = "Coconut_Oil",
                                                    .indicator = {"Coconut_Oil_Ind", "co_ind"},
                                                    .in = {{3.41, -1.16}},
                                                    .bob = 0.48,
                                                    .pose = {{1.45, 0.68}, 120},
                                                    .stream = "Coconut_Particle",
                                                    .sound = "Coconut_Oil_Sound",
                                                    .layers = {"C_Oil_Bowl"},
                                                    .out = kAway};
const Ingredient Mascara_Making_Script::kButter{.name = "Butter",
                                                .indicator = {"Butter_Ind", "but_ind"},
                                                .in = {{3.4, -1.44}, Ease::OutBack},
                                                .bob = 0.68,
                                                .pose = {{1.43, 0.3}, 80},
                                                .stream = "Butter_Particle",
                                                .sound = "Butter_Sound",
                                                .layers = {"Butter_in_Bowl"},
                                                .out = kAway,
                                                .scale = 0.8};
// Three layers stand for one ingredient; their names must match those in kPoured, which fades them
// by name.
const Ingredient Mascara_Making_Script::kWax{.name = "Wax",
                                             .indicator = {"Wax_Ind", "wax_ind"},
                                             .in = {{3.33, -1.07}, Ease::OutBack},
                                             .bob = 0.63,
                                             .pose = {{1.64, 0.4}, 90},
                                             .stream = "Wax_Particle",
                                             .sound = "Wax_Sound",
                                             .layers = {"Wax_in_Bowl1", "Wax_in_Bowl2", "Wax_in_Bowl3"},
                                             .out = kAway,
                                             .scale = 0.8};
// The plate has no pouring sound, and plate_wait also hands the three capsules lying on it to the
// pouring routine.
const Ingredient Mascara_Making_Script::kVitamins{
    .name = "Plate",
    .indicator = {"Plate_Ind", "plate_ind"},
    .in = {{3.16, -1.58}, Ease::OutBack},
    .bob = 0.4,
    .pose = {{1.27, 0.14}, 50},
    .stream = "Vitamin_Particle",
    .sound = nullptr,
    .layers = {"Vitamin_in_Bowl1", "Vitamin_in_Bowl2", "Vitamin_in_Bowl3"},
    .out = kAway};
const Ingredient Mascara_Making_Script::kWater{.name = "Water_Jug",
                                               .indicator = {"Water_Jug_Ind", "wj_ind"},
                                               .in = {{3.55, -1.27}, Ease::OutBack},
                                               .bob = 0.69,
                                               .pose = {{1.57, 0.63}, 80},
                                               .stream = "Water_Particle",
                                               .sound = "Jug1_Sound",
                                               .layers = {"Water_in_Bowl"},
                                               .out = kAway};
// The one ingredient placed on the negative side of x, so its pose is turned the other way, -110
// where the others have 50 to 120. Its drag row is also the only one here that takes uncork.
const Ingredient Mascara_Making_Script::kCharcoal{.name = "Charcoal_Bottle",
                                                  .indicator = {"Charcoal_Bottle_Ind", "chl_ind", 3},
                                                  .in = {{-3.31, -1.23}, Ease::Linear},
                                                  .bob = 0.47,
                                                  .pose = {{-1.76, 0.66}, -110},
                                                  .stream = "Charcoal_Particle",
                                                  .sound = "Bottle_Sound",
                                                  .layers = {"Charcoal_in_Bowl", "Charcoal_Layer"},
                                                  .out = kAway};
// Stands and tips just where kWater did, but is a separate object with its own stream, sound and
// layer, as the first jug has already been sent away by then.
const Ingredient Mascara_Making_Script::kMoreWater{.name = "Water_Jug2",
                                                   .indicator = {"Water_Jug_Ind2", "wj_ind2"},
                                                   .in = {{3.55, -1.27}, Ease::OutBack},
                                                   .bob = 0.69,
                                                   .pose = {{1.57, 0.63}, 80},
                                                   .stream = "Water_Particle2",
                                                   .sound = "Jug2_Sound",
                                                   .layers = {"W_in_Bowl"},
                                                   .out = kAway};

// The callbacks refer to the maker itself and not to a local copy, so they remain valid after this
// returns for as long as the maker exists. Both spoons are listed, since each stirring has its
// own.
DragTable Mascara_Making_Drag::table() const {
  using Mascara = Mascara_Making_Script;
  auto& maker = find<Mascara>();
  return {
      {
          maker.row(Mascara::kCoconutOil, [&] { maker.coconut_oil_drag(); }),
          maker.row(Mascara::kButter, [&] { maker.butter_drag(); }),
          maker.row(Mascara::kWax, [&] { maker.wax_drag(); }),
          maker.row(Mascara::kVitamins, [&] { maker.plate_drag(); }),
          maker.row(Mascara::kWater, [&] { maker.water_jug_drag(); }),
          maker.row(
              Mascara::kCharcoal, [&] { maker.charcoal_drag(); }, uncork),
          maker.row(Mascara::kMoreWater, [&] { maker.water_jug_drag2(); }),
          maker.bowl_row([&] { maker.bowl_drag_work(); }),
      },
      {kFirstStirring.spoon, Mascara::kSecondStirring.spoon},
  };
}

Mascara_Making_Script::Mascara_Making_Script() : Maker(kRecipe) {}

Routine Mascara_Making_Script::first_step() {
  co_await bounce_bowl();
  co_await present(kCoconutOil);
}

// Both stirrings name the same indicator, so it is put back at its rest before the second spoon
// needs it. Charcoal waits until the first stirring's things are cleared away.
Routine Mascara_Making_Script::spoon_wait() {
  kSpoonIndicator.put_away(kFirstStirring.spoon.indicator_rest);
  co_await clear_away(kFirstStirring);
  co_await present(kCharcoal);
}

// The base class does its own frame work first. The second stirring runs only while spoon_helper2
// is up, which water_wait2 passes to the pouring routine; obj2 must be set by then, because it is
// dereferenced here. At 20 strokes the mirroring of Mixture2 starts, and at 110 the stirring ends.
void Mascara_Making_Script::on_frame() {
  Maker::on_frame();
  if (!spoon_helper2) return;
  const Reached reached = stir(kSecondStirring, *obj2, b);
  if (reached == Reached::FirstMilestone) run(mixture_anim2());
  if (reached != Reached::LastMilestone) return;
  // Lowering this flag first keeps the next frame from stirring again and starting spoon_wait2
  // twice. Raising mix_helper2 ends the loop begun by mixture_anim2.
  spoon_helper2 = false;
  mix_helper2 = true;
  run(spoon_wait2());
}

// The bowl is offered last, so that the jar is in place before there is anything to pour into it.
Routine Mascara_Making_Script::spoon_wait2() {
  co_await clear_away(kSecondStirring);
  co_await bring_jar();
  offer("Bowl", 0.618);
}

// Each step waits for the one before, so the Next button and the reward come only after the
// finished product has been shown.
Routine Mascara_Making_Script::bowl_wait() {
  co_await empty_bowl(0.3);
  co_await show_product();
  find("Next_Button").move_to({4.16, 1.32}, 0.3);
  pay_reward();
}

// Stores the same key that next_btn hands to go_on_to, so going home does not lose that step. It
// is written before the scene changes.
Routine Mascara_Making_Script::home_btn() {
  co_await seconds(0.15);
  saved().set("nailpaint1", 1);
  load_scene(scene_index::kHub);
}

}  // namespace pyxo::workshop
