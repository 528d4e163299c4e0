/*
 * Supplies the data for making eye shadow and the few steps that differ from the shared maker. The
 * powder is poured first, then a colour, and stirring fades both into the mixture. The inherited
 * finish then brings the jar; a tap on its lid leads to jar_cap_btn, which offers the bowl, and
 * dropping the bowl on the jar leads to bowl_wait2. The drag table ties those drops back to the
 * maker.
 */
#include "workshop/eye_shadow_maker.h"

namespace pyxo::workshop {

// The name both finds the scene object and keys its drag row, so it has to equal the object's name
// exactly.
const Ingredient EyeShade_Making::kPowder{.name = "Powder",
                                          .indicator = {"Powder_Ind", "powder_ind"},
                                          .in = {{3.63, -0.91}},
                                          .bob = 0.72,
                                          .pose = {{1.86, 1.39}, 120},
                                          .stream = "Powder_Particle",
                                          .sound = "Powder_Sound",
                                          .layers = {"Powder_in_Bowl"},
                                          .out = {{6.46, -0.84}}};

namespace {

const Palette kPalette{
    {"Glitter_in_Bowl", "EyeShade/{0}"},
    {
        {"Red", "red_btn", "red_ind2"},
        {"Pink", "pink_btn", "pink_ind1"},
        {"Blue", "blue_btn", "blue_ind2"},
        {"Green", "green_btn", "green_ind2"},
        {"Yellow", "yellow_btn", "yellow_ind"},
    },
};

const std::vector<const char*> kPoured{"Powder_in_Bowl", "Glitter_in_Bowl"};
// The mask advances by 2.5 / 4 = 0.625 at each milestone, though the gaps are uneven: 20, 20, 40
// and 20 strokes. By stroke 80 the poured layers are at alpha 0 and the mixture at 1, so the
// milestone at 100 changes no layer. kPoured has to stay above this, because objects at namespace
// scope are initialised in order of definition.
const Stirring kStirring{
    .spoon = {.object = "Spoon",
              .indicator = {"Spoon_Ind", "spoon_id1"},
              .clamp = {{-0.12, -0.92}, {1.19, 0.21}},
              .indicator_bobs_again = false},
    .spoon_in = {{0.36, -0.81}, Ease::OutBounce},
    .bar_in = {0.02, 1.9},
    .bar_out = {0.02, 4.82},
    .looks = {{"Mixture", "EyeShade/{0}_Jar"}},
    .hides_indicator = false,
    .milestones =
        {
            {20, 0.625, {{kPoured, 0.6}, {{"Mixture"}, 0.3}}},
            {40, 1.25, {{kPoured, 0.3}, {{"Mixture"}, 0.6}}},
            {80, 1.875, {{kPoured, 0}, {{"Mixture"}, 1}}},
            {100, 2.5},
        },
};

const Recipe kRecipe{
    .product = "eyeshade",
    .bowl_in = {{0, -1.09}, Ease::OutBack},
    .item_box = {{-1.68, -2.04}, {1.21, 1.29}},
    .stirring = kStirring,
    .filling = {.jar = "EyeShade_Jar",
                .jar_in = {3.06, -1.44},
                .bowl_indicator = {"Bowl_Ind", "bowl_ind1", 1},
                .jar_box = {{1.11, -1.95}, {4.27, 0.46}},
                .pose = {{1, 0.27}, -50},
                .mixture = "Mixture",
                .contents = Look{"Jar_Mixture", "EyeShade/{0}_Jar"},
                .on_show = {0, -1.61}},
};

}  // namespace

DragTable EyeShade_Making_Drag::table() const {
  auto& maker = find<EyeShade_Making>();
  return maker.drag_table({
      maker.row(EyeShade_Making::kPowder, [&] { maker.powder_drag(); }),
      maker.bowl_row([&] { maker.bowl_drag(); }),
  });
}

// The base classes keep references to both tables, so these need static storage to outlive the
// maker.
EyeShade_Making::EyeShade_Making() : ColourMaker(kRecipe, kPalette) {}

// The bowl becomes draggable only after the lid has finished turning.
Routine EyeShade_Making::jar_cap_btn() {
  co_await lift_lid();
  offer("Bowl", 0.6);
}

Routine EyeShade_Making::bowl_wait2() {
  co_await seconds(0.1);
  co_await empty_bowl(0.5);
  co_await show_product();
  // Nothing is awaited between showing the buttons and paying, so the player cannot leave before
  // the coins are added.
  reveal_buttons();
  pay_reward();
}

}  // namespace pyxo::workshop
