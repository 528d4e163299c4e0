/*
 * Describes the making of nail polish and links its steps. The colour is chosen first, and that
 * choice fills the {0} in the sprite paths used for the bowl, the mixtures and the jar. Each
 * ingredient's drag then tips it and starts a routine that pours it and presents the next, until
 * the steel balls lead to the single stirring. After it the player takes the jar's cap off with a
 * button, which offers the bowl, and emptying the bowl closes the jar and pays the reward.
 */
#include "workshop/nail_polish_maker.h"

#include "shell/routes.h"

namespace pyxo::workshop {
namespace {

const Move kAway{{7.13, -1}, Ease::Linear};

// The colour's name goes into the path, so Red turns NailPolish/{0} into NailPolish/Red. A new
// colour therefore needs sprites under its own name here and in each of the {0} paths below.
const Palette kPalette{
    {"Color_in_Bowl", "NailPolish/{0}"},
    {
        {"Red", "red_btn", "red_ind4"},
        {"Purple", "purple_btn", "purple_ind4", 1.5},
        {"Blue", "blue_btn", "blue_ind4", 1.5},
        {"Green", "green_btn", "green_ind4", 1.5},
        {"Pink", "pink_btn", "pink_ind4", 1.5},
    },
};

// Four layers come from ingredients and Color_in_Bowl from the palette. Cucumber is missing
// because it leaves no layer.
const std::vector<const char*> kPoured{"Water_in_Bowl", "Base_in_Bowl", "Glitter_in_Bowl", "Steel_in_Bowl",
                                       "Color_in_Bowl"};
// Two mixtures are blended in turn. By 60 strokes the poured layers are gone, with Mixture at 1
// and Mixture2 at 0.5; at 110 both stand at 0.5, and at 130 only Mixture2 is left. The stirring
// still runs on to 150. With Red, Mixture shows NailPolish/Red_Color/Mixture1.
const Stirring kStirring{
    .spoon = {.object = "Spoon", .indicator = {"Spoon_Ind", "spoon_id3"}, .clamp = {{-0.2, -0.87}, {1.17, -0.16}}},
    .spoon_in = {{0.43, -0.74}, Ease::OutBack},
    .looks = {{"Mixture", "NailPolish/{0}_Color/Mixture1"}, {"Mixture2", "NailPolish/{0}_Color/Mixture2"}},
    .shows_indicator = false,
    .milestones =
        {
            {20, 0.625, {{kPoured, 0.6}, {{"Mixture"}, 0.3}}},
            {40, 0.625, {{kPoured, 0.3}, {{"Mixture"}, 0.6}}},
            {60, 0.9375, {{kPoured, 0}, {{"Mixture2"}, 0.5}, {{"Mixture"}, 1}}},
            {80, 1.25},
            {100, 1.5625},
            {110, 1.875, {{{"Mixture", "Mixture2"}, 0.5}}},
            {130, 2.1875, {{{"Mixture"}, 0}, {{"Mixture2"}, 1}}},
            {150, 2.5},
        },
};

// The jar's contents use the colour twice: Red gives NailPolish/Red_Color/Red_Polish.
const Recipe kRecipe{
    .product = "nailpolish",
    .bowl_in = {{0, -1.09}, Ease::OutBack},
    .item_box = {{-1.8, -2.26}, {1.48, 1.38}},
    .stirring = kStirring,
    .filling = {.jar = "Jar",
                .jar_in = {3.023, -1.342},
                .bowl_indicator = {"Bowl_Ind", "b2_ind", 1},
                .jar_box = {{1.71, -2.41}, {4.33, 1.01}},
                .pose = {{1.93, 0.77}, -60},
                .contents = Look{"Jar_Mixture", "NailPolish/{0}_Color/{0}_Polish"},
                .on_show = {0, -1.293}},
};

// The cap is off only while the bottle is held and returns on release. It is looked up by name, so
// the bottle passed in is not needed.
void uncap_steel(Object& /*bottle*/, bool held) { find("Steel_Bottle_Cap").set_shown(!held); }

}  // namespace

// Presented by after_colour and not by first_step, so no bottle appears until a colour has been
// chosen.
const Ingredient Nail_Polish_Script::kWater{.name = "Water_Bottle",
                                            .indicator = {"Water_Bottle_Ind", "wb_ind"},
                                            .in = {{3.5, -0.77}, Ease::OutBack},
                                            .bob = 0.59,
                                            .pose = {{1.5, 1.45}, 120},
                                            .stream = "Water_Particle",
                                            .sound = "Water_Sound",
                                            .layers = {"Water_in_Bowl"},
                                            .out = kAway};
const Ingredient Nail_Polish_Script::kBase{.name = "Base",
                                           .indicator = {"Base_Ind", "base_ind"},
                                           .in = {{3.4, -0.87}, Ease::OutBack},
                                           .bob = 0.62,
                                           .pose = {{1.6, 0.96}, 120},
                                           .stream = "Base_Particle",
                                           .sound = "Base_Sound",
                                           .layers = {"Base_in_Bowl"},
                                           .out = kAway};
// Has a stream and a sound but no layers, so pouring it leaves nothing in the bowl that the
// stirring would have to fade out.
const Ingredient Nail_Polish_Script::kCucumber{.name = "Cucumber_Bottle",
                                               .indicator = {"Cucumber_Bottle_Ind", "cucumber_ind"},
                                               .in = {{3.5, -0.89}, Ease::OutBack},
                                               .bob = 0.36,
                                               .pose = {{1.03, 0.29}, 120},
                                               .stream = "Cucumber_Particle",
                                               .sound = "CB_Sound",
                                               .layers = {},
                                               .out = kAway};
const Ingredient Nail_Polish_Script::kGlitter{.name = "Glitter_Bottle",
                                              .indicator = {"Glitter_Bottle_Ind", "gb_ind"},
                                              .in = {{3.5, -0.89}, Ease::OutBack},
                                              .bob = 0.47,
                                              .pose = {{1.22, 0.81}, 120},
                                              .stream = "Glitter_Particle",
                                              .sound = "GB_Sound",
                                              .layers = {"Glitter_in_Bowl"},
                                              .out = kAway};
// The last ingredient: its routine goes on to the stirring instead of presenting another bottle.
const Ingredient Nail_Polish_Script::kSteel{.name = "Steel_Bottle",
                                            .indicator = {"Steel_Bottle_Ind", "steel_ind"},
                                            .in = {{3.53, -0.66}, Ease::OutBack},
                                            .bob = 0.59,
                                            .pose = {{1.41, 0.98}, 120},
                                            .stream = "Steel_Particle",
                                            .sound = "St_Sound",
                                            .layers = {"Steel_in_Bowl"},
                                            .out = kAway};

// Only the rows are listed here, and the maker's drag_table builds the table from them. Steel is
// the one row with an extra callback, which takes its cap off and puts it back.
DragTable Nail_Polish_Drag::table() const {
  auto& maker = find<Nail_Polish_Script>();
  return maker.drag_table({
      maker.row(Nail_Polish_Script::kWater, [&] { maker.water_bottle_drag(); }),
      maker.row(Nail_Polish_Script::kBase, [&] { maker.base_drag(); }),
      maker.row(Nail_Polish_Script::kCucumber, [&] { maker.cucumber_drag(); }),
      maker.row(Nail_Polish_Script::kGlitter, [&] { maker.glitter_bottle_drag(); }),
      maker.row(
          Nail_Polish_Script::kSteel, [&] { maker.steel_bottle_drag(); }, uncap_steel),
      maker.bowl_row([&] { maker.bowl_drag_work(); }),
  });
}

Nail_Polish_Script::Nail_Polish_Script() : ColourMaker(kRecipe, kPalette) {}

// The sequence pauses at the colour bar, and after_colour takes it up again with the water.
Routine Nail_Polish_Script::first_step() {
  co_await bounce_bowl();
  co_await bring_colour_bar();
}

// The button is switched off before the cap slides, so a tap on the moving cap does not start this
// again. The bowl is offered only once the cap lies beside the jar, as the polish could not go
// into a closed one.
Routine Nail_Polish_Script::jar_cap_btn() {
  co_await seconds(0.2);
  switch_button("Jar_Cap", false);
  co_await seconds(0.1);
  co_await slide("Jar_Cap", kCapOff);
  offer("Bowl", 0.618);
}

// The cap returns to its place after the bowl is empty and before the product is shown, so the
// player sees a closed bottle.
Routine Nail_Polish_Script::bowl_wait() {
  co_await empty_bowl(0.3);
  co_await slide("Jar_Cap", kCapOn);
  co_await show_product();
  reveal_buttons();
  pay_reward();
}

// Both keys are saved before the scene is left. The home button returns this same routine, so
// either way out stores them and leads to the selection.
Routine Nail_Polish_Script::next_btn() {
  co_await seconds(0.15);
  saved().set("newgame1", 1);
  saved().set("newgame2", 1);
  leave_by_route("selection");
}

}  // namespace pyxo::workshop
