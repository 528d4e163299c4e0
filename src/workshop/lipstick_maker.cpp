/*
 * Supplies the data for making lipstick and the steps that differ from the shared maker.
 * Glycerine, oil and a colour are poured in turn, each arriving once the one before has left.
 * After the last stroke spoon_wait clears the table and brings the jar, whose "Cap" then shines
 * and can be tapped. cap_btn turns the cap and offers the bowl, and the bowl's drop runs
 * bowl_wait, which fills the jar and pays the reward.
 */
#include "workshop/lipstick_maker.h"

#include "engine/effects/sprite_effects.h"

namespace pyxo::workshop {

const Ingredient Lipstick_Making_Script::kGlycerine{.name = "Glycerine",
                                                    .indicator = {"Glycerine_Ind", "gl_ind"},
                                                    .in = {{3.59, -0.74}, Ease::OutBounce},
                                                    .bob = 0.83,
                                                    .pose = {{1.72, 0.92}, 110},
                                                    .stream = "Glycerine_Particle",
                                                    .sound = "Glycerine_Sound",
                                                    .layers = {"Glycerine_in_Bowl"},
                                                    .out = {{9.02, 0.92}, Ease::InOutBack}};
const Ingredient Lipstick_Making_Script::kOil{.name = "Oil_Bottle",
                                              .indicator = {"Oil_Bottle_Ind", "ob_ind"},
                                              .in = {{3.9, -0.93}, Ease::OutBounce},
                                              .bob = 0.77,
                                              .pose = {{1.85, 1.31}, 110},
                                              .stream = "Oil_Particle",
                                              .sound = "Oil_Sound",
                                              .layers = {"Oil_in_Bowl"},
                                              .out = {{9.02, 0.92}, Ease::InOutBack}};

namespace {

// Red uses designated initialisers so that it can turn off `drains` while leaving `full` at its
// default of 1. The other colours keep `drains` true.
const Palette kPalette{
    {"Color_in_Bowl", "{0}_Color"},
    {
        {.name = "Red", .handler = "red_btn", .tween_id = "red_ind", .drains = false},
        {"Purple", "purple_btn", "purple_ind"},
        {"Blue", "blue_btn", "blue_ind"},
        {"Green", "green_btn", "green_ind"},
        {"Orange", "orange_btn", "orange_ind"},
    },
};

const std::vector<const char*> kPoured{"Oil_in_Bowl", "Color_in_Bowl"};
// Eight milestones move the mask by 2.5 / 8 = 0.3125 each. Up to stroke 60 the poured layers fade
// out as "Mixture" fades in; at 80 and 100 "Mixture" changes its picture at full alpha; from 110
// to 130 it gives way to "Mixture2", passing through 0.5 each. The milestone at 150 moves only the
// mask. With the colour "Red", the path "Mixture_{0}/{0}_Mix2" becomes "Mixture_Red/Red_Mix2".
const Stirring kStirring{
    .spoon = {.object = "Spoon", .indicator = {"Spoon_Ind", "spoon_id1"}, .clamp = {{-0.31, -1}, {1.3, -0.21}}},
    .spoon_in = {{0.09, -0.88}, Ease::OutBounce},
    .bar_in = {0.02, 1.9},
    .bar_out = {0.02, 4.82},
    .looks = {{"Mixture", "Mixture_{0}/{0}_Mix1"}, {"Mixture2", "Mixture_{0}/{0}_Bowl"}},
    .hides_indicator = false,
    .milestones =
        {
            {20, 0.3125, {{kPoured, 0.6}, {{"Mixture"}, 0.3}}},
            {40, 0.625, {{kPoured, 0.3}, {{"Mixture"}, 0.6}}},
            {60, 0.9375, {{kPoured, 0}, {{"Mixture"}, 1}}},
            {80, 1.25, {}, Look{"Mixture", "Mixture_{0}/{0}_Mix2"}},
            {100, 1.5625, {}, Look{"Mixture", "Mixture_{0}/{0}_Mix3"}},
            {110, 1.875, {{{"Mixture", "Mixture2"}, 0.5}}},
            {130, 2.1875, {{{"Mixture"}, 0}, {{"Mixture2"}, 1}}},
            {150, 2.5},
        },
};

const Recipe kRecipe{
    .product = "lipstick",
    .bowl_in = {{0, -1.23}, Ease::Linear},
    .item_box = {{-1.39, -1.67}, {1.34, 1.01}},
    .pace = {.growth = Ease::Linear, .before_turn = 0.3, .turn = Ease::InBounce, .after_turn = 0.2},
    .stirring = kStirring,
    .filling = {.jar = "Lipstick_Jar",
                .bowl_aside = {-3.07, -1.23},
                .jar_in = {2.94, -1.61},
                .bowl_indicator = {"Bowl_Ind", "bw_ind", 1},
                .jar_box = {{1.09, -2.25}, {3.74, 0.66}},
                .pose = {{1.11, 0.55}, -50},
                .contents = Look{"Lipstick_Mixture", "{0}_Jar"},
                .on_show = {0, -1.61}},
};

// A good drop does not report a release through this hook, so the bottle keeps its open picture
// while it pours. A snap back closes it again.
void open_while_held(Object& bottle, bool held) { bottle.renderer().load(held ? "G_Open" : "G_Close"); }

}  // namespace

DragTable Lipstick_Making_Drag::table() const {
  auto& maker = find<Lipstick_Making_Script>();
  return maker.drag_table({
      maker.row(
          Lipstick_Making_Script::kGlycerine, [&] { maker.glycerine_drag(); }, open_while_held),
      maker.row(Lipstick_Making_Script::kOil, [&] { maker.oil_bottle_drag(); }),
      maker.bowl_row([&] { maker.bowl_drag(); }),
  });
}

Lipstick_Making_Script::Lipstick_Making_Script() : ColourMaker(kRecipe, kPalette) {}

// The bowl has settled before the glycerine starts to come in: bounce_bowl waits 0.2 s after
// starting its 0.2 s return to scale 1.
Routine Lipstick_Making_Script::first_step() {
  co_await bounce_bowl(0.2);
  co_await present(kGlycerine);
}

// Replaces the inherited step because the lid here is "Cap", not "Jar_Cap", and has a shine to
// switch on. The spoon's 0.5 s move is started without being awaited, so the equal wait after it
// keeps the bar in place until the spoon has gone.
Routine Lipstick_Making_Script::spoon_wait() {
  co_await seconds(0.5);
  find("Spoon").move_to({0.33, 5.08}, 0.5).ease(Ease::InOutBack);
  co_await seconds(0.5);
  co_await slide(kStirring.bar, kStirring.bar_out, Ease::Linear);
  co_await bring_jar();
  find("Cap").get<ShineSweep>().set_enabled(true);
  switch_button("Cap", true);
}

Routine Lipstick_Making_Script::cap_btn() {
  co_await seconds(0.2);
  switch_button("Cap", false);
  find("Cap").remove<ShineSweep>();
  co_await seconds(0.2);
  find("Cap").rotate_to({186, 0, 0}, 0.5).ease(Ease::Linear);
  // Matches the length of the turn, so the bowl is not offered while the cap is still moving.
  co_await seconds(0.5);
  offer("Bowl", 0.5);
}

// The bowl leaves in 0.3 s and empty_bowl waits 0.5 s from the start of that move, so it is gone
// before the jar takes the centre.
Routine Lipstick_Making_Script::bowl_wait() {
  co_await seconds(0.1);
  co_await empty_bowl(0.5);
  co_await show_product();
  find("Next_Button").move_to({4.38, 1.59}, 0.3);
  pay_reward();
}

Routine Lipstick_Making_Script::home_btn() {
  // Stored before go_home begins its 0.15 s wait, so the flag does not depend on that wait
  // finishing.
  saved().set("mascara1", 1);
  co_await go_home("mascara1");
}

}  // namespace pyxo::workshop
