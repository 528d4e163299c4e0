/*
 * Runs the making of a blush as a chain: a routine ends by offering something to drag or tap, and
 * the player's action starts the next routine. The tables at the top give the shared maker code
 * its positions, angles, layers and stroke counts; the rest mainly adds the oven, whose door is
 * tapped three times. The bowl is dragged twice, into the oven and later to the jar, and
 * `bowl_helper` tells the two apart. Many steps are timed by fixed waits, so a tween made longer
 * may need a longer wait after it.
 */
#include "workshop/blush_maker.h"

#include "shell/blink_animation.h"
#include "workshop/tap_button.h"

namespace pyxo::workshop {

const Ingredient Blushon_Making::kWax{.name = "Wax",
                                      .indicator = {"Wax_Ind", "wax_ind"},
                                      .in = {{3.7, -0.84}, Ease::OutBack},
                                      .bob = 0.8,
                                      .pose = {{1.57, 1.06}, 110},
                                      .stream = "Wax_Particle",
                                      .sound = "Wax_Sound",
                                      .layers = {"Wax_in_Bowl"},
                                      .out = {{6.99, -1.1}, Ease::InBack}};
const Ingredient Blushon_Making::kCoconutOil{.name = "Coconut_Oil",
                                             .indicator = {"Coconut_Oil_Ind", "coco_ind"},
                                             .in = {{3.55, -0.77}},
                                             .bob = 0.69,
                                             .pose = {{1.68, 0.85}, 110},
                                             .stream = "Coconut_Particle",
                                             .sound = "Coconut_Oil_Sound",
                                             .layers = {"C_Oil_Bowl"},
                                             .out = {{6.95, -1.07}, Ease::InBack}};
const Ingredient Blushon_Making::kOil{.name = "Oil_Bottle",
                                      .indicator = {"Oil_Bottle_Ind", "oil_id"},
                                      .in = {{3.69, -0.83}},
                                      .bob = 0.54,
                                      .pose = {{2.31, 1.15}, 100},
                                      .stream = "Oil_Particle",
                                      .sound = "Oil_Sound",
                                      .layers = {"Oil_in_Bowl"},
                                      .out = {{6.91, -0.94}, Ease::InBack}};

namespace {

const Palette kPalette{
    {"Color_in_Bowl", "Blushon/{0}"},
    {
        {"Red", "red_btn", "red_ind1"},
        {"Purple", "purple_btn", "purple_ind1"},
        {"Blue", "blue_btn", "blue_ind1"},
        {"Green", "green_btn", "green_ind1"},
        {"Pink", "pink_btn", "pink_ind"},
    },
};

// Used by `kStirring`, which `kRecipe` uses in turn. Objects at namespace scope are initialised
// from top to bottom, so the three must stay in this order.
const std::vector<const char*> kPoured{"C_Oil_Bowl", "Oil_in_Bowl", "Color_in_Bowl"};
// By 60 strokes the poured layers have faded out under "Mixture", and by 130 "Mixture2" alone is
// left. "Melt_Wax" goes only from 110 on; the solid wax is not listed, since the oven has already
// faded it out. The second number of a milestone rises by 0.3125 each time, up to 2.5 at the
// eighth, even where only 10 strokes lie between, as from 100 to 110.
const Stirring kStirring{
    .spoon = {.object = "Spoon",
              .indicator = {"Spoon_Ind", "spoon_id"},
              .clamp = {{-0.27, -0.89}, {1.24, -0.31}},
              .indicator_rest = {1.13, -0.82},
              .snaps_back = true},
    .spoon_in = {{0.35, -0.71}, Ease::OutBounce},
    .looks = {{"Mixture", "Blushon/{0}/{0}1"}, {"Mixture2", "Blushon/{0}_Mixture"}},
    .milestones =
        {
            {20, 0.3125, {{kPoured, 0.6}, {{"Mixture"}, 0.3}}},
            {40, 0.625, {{kPoured, 0.3}, {{"Mixture"}, 0.6}}},
            {60, 0.9375, {{kPoured, 0}, {{"Mixture"}, 1}}},
            {80, 1.25},
            {100, 1.5625},
            {110, 1.875, {{{"Mixture", "Mixture2", "Melt_Wax"}, 0.5}}},
            {130, 2.1875, {{{"Melt_Wax", "Mixture"}, 0}, {{"Mixture2"}, 1}}},
            {150, 2.5},
        },
};

const Recipe kRecipe{
    .product = "blushon",
    .bowl_in = {{0, -1.23}},
    .item_box = {{-1.57, -1.98}, {1.21, 1.01}},
    .stirring = kStirring,
    .filling = {.jar = "Blushon_Jar",
                .jar_in = {3.06, -1.44},
                .bowl_indicator = {"Bowl_Ind", "bowl_ind", 1},
                .jar_box = {{1.84, -1.93}, {4.32, 0.49}},
                .pose = {{1, 0.27}, -50},
                .contents = Look{"Jar_Mixture", "Blushon/{0}_Mixture"},
                .full = 0.5,
                .on_show = {0, -1.61}},
};

// Where the bowl has to be dropped on its first drag; the second uses the jar's box from the
// recipe.
const Rect kOvenBox{{1.11, -1.95}, {4.27, 0.46}};
const Indicator kOpeningHand{"Hand1", "hand_ind1"};
const Indicator kShuttingHand{"Hand2", "hand_ind2"};
constexpr float kHandAngle = 78.233;

// The swing carries the indicator's id, so that it can be halted after the tap and set going again
// for a later one.
void start_tapping(const Indicator& hand) {
  find(hand.name).show().rotate_to({-40, 0, kHandAngle}, 0.3).yoyo().id(hand.tween_id);
}

// A paused hand stays at whatever angle it had reached, so it is then turned back to its resting
// angle.
void stop_tapping(const Indicator& hand) {
  hand.pause();
  find(hand.name).rotate_to(kHandAngle, 0.1);
}

void swing_door(float degrees) { find("Oven_Door").rotate_to({degrees, 0, 0}, 0.5).ease(Ease::Linear); }

TapButton& door_button() { return find("Oven_Door").get<TapButton>(); }

// One button serves all three taps on the door. The handler is changed before the button is
// enabled, so a quick tap cannot run the previous step again.
void offer_door(const char* handler) {
  door_button().ActionDown = handler;
  door_button().set_enabled(true);
}

}  // namespace

// The bowl's row follows `bowl_helper` as it stands when the table is built: the oven box and
// `bowl_drag` while it is false, the shared jar row and `bowl_drag2` once it is true.
DragTable Blushon_Making_Drag::table() const {
  auto& maker = find<Blushon_Making>();
  return maker.drag_table({
      maker.row(Blushon_Making::kWax, [&] { maker.wax_drag(); }),
      maker.row(Blushon_Making::kCoconutOil, [&] { maker.coconut_oil_drag(); }),
      maker.row(Blushon_Making::kOil, [&] { maker.oil_bottle_drag(); }),
      maker.bowl_helper ? maker.bowl_row([&] { maker.bowl_drag2(); })
                        : DragRow{"Bowl", kRecipe.filling.bowl_indicator, kOvenBox, [&] { maker.bowl_drag(); }},
  });
}

Blushon_Making::Blushon_Making() : ColourMaker(kRecipe, kPalette) {}

Handlers Blushon_Making::handlers() {
  return ColourMaker::handlers() +
         Handlers{HANDLER(oven_door_btn1), HANDLER(oven_door_btn2), HANDLER(oven_door_btn3), HANDLER(jar_cap_btn)};
}

// The wax and the oven.

Routine Blushon_Making::first_step() {
  co_await bounce_bowl();
  co_await present(kWax);
}

Routine Blushon_Making::wax_wait() {
  co_await pulse(find("Wax"));
  co_await seconds(0.1);
  find("Wax").renderer().order = 6;
  // Not awaited, so the wax grows in the bowl while the stream runs.
  find(kWax.layers.front()).scale_to(1, kPourSeconds);
  co_await pour(find(kWax.stream), kWax.sound);
  co_await seconds(0.2);
  find("Wax").renderer().order = 20;
  find("Wax").rotate_to(0, 0.1);
  co_await seconds(0.1);
  co_await slide("Wax", kWax.out.to, kWax.out.ease);
  // Moves the bowl to the left to make room for the oven on the right.
  co_await slide("Bowl", {-2.9, -1.23}, Ease::InOutBack);
  co_await bring_in("Oven", {2.51, -0.61}, Ease::OutBack);
  // Only enabled, not given a handler: the first tap relies on the button already leading to
  // `oven_door_btn1`.
  door_button().set_enabled(true);
  start_tapping(kOpeningHand);
}

void Blushon_Making::oven_door_btn1() {
  swing_door(140);
  // Disabled at once, so a second tap during the swing cannot start the step twice. The other two
  // door steps do the same.
  door_button().set_enabled(false);
  stop_tapping(kOpeningHand);
  run(oven_door_wait());
}

Routine Blushon_Making::oven_door_wait() {
  find("Oven_Door").renderer().order = 20;
  // As long as the door takes to swing, so the bowl is offered only when the oven stands open.
  co_await seconds(0.5);
  offer("Bowl", 0.69);
}

void Blushon_Making::bowl_drag() {
  find("Bowl").move_to({2.57, -0.52}, 0.3);
  find("Bowl").scale_to(0.5, 0.2);
  run(bowl_wait());
}

Routine Blushon_Making::bowl_wait() {
  // Outlasts the move of 0.3 and the shrinking of 0.2, so the door cannot be shut on a bowl still
  // on its way.
  co_await seconds(0.4);
  offer_door("oven_door_btn2");
  start_tapping(kShuttingHand);
}

void Blushon_Making::oven_door_btn2() {
  swing_door(0);
  door_button().set_enabled(false);
  stop_tapping(kShuttingHand);
  run(door_wait1());
}

Routine Blushon_Making::door_wait1() {
  co_await seconds(0.5);
  find("Oven_Light").get<BlinkAnimation>().set_enabled(true);
  // The solid wax fades out as the melted wax fades in. Both take 2.5 seconds, the same as the
  // wait below that ends the sound and the light.
  find("Wax_in_Bowl").fade_to(0, 2.5);
  find("Melt_Wax").fade_to(1, 2.5);
  find("Oven_Sound").sound().play();
  co_await seconds(2.5);
  find("Oven_Sound").sound().stop();
  find("Oven_Light").remove<BlinkAnimation>();
  offer_door("oven_door_btn3");
  // The hand's swing from `wax_wait` was paused, not ended, so it can be resumed for the third
  // tap.
  kOpeningHand.resume();
}

void Blushon_Making::oven_door_btn3() {
  swing_door(140);
  door_button().set_enabled(false);
  kOpeningHand.pause();
  run(door_wait2());
}

// Takes the bowl out once the door is open, shuts the empty oven and sends it away. Only then does
// the bowl return to the middle, where the coconut oil is offered.
Routine Blushon_Making::door_wait2() {
  co_await seconds(0.5);
  find("Bowl").move_to({-1.62, -1.29}, 0.3);
  find("Bowl").scale_to(1, 0.5);
  co_await seconds(0.5);
  swing_door(0);
  win_cue();
  // Longer than the half second the door needs to shut, so the oven leaves closed.
  co_await seconds(0.8);
  co_await slide("Oven", {7.57, -0.61});
  co_await slide("Bowl", {0, -1.23}, Ease::InOutBack);
  co_await present(kCoconutOil);
}

// The compact.

Routine Blushon_Making::jar_cap_btn() {
  co_await lift_lid();
  add_drag(find("Bowl")).indicator().resume();
  // From now on a table built for the bowl aims it at the jar, not at the oven.
  bowl_helper = true;
}

Routine Blushon_Making::bowl_wait2() {
  co_await seconds(0.1);
  co_await empty_bowl(0.5);
  // Awaited before the button and the reward, so both come only after the finished product has
  // been shown.
  co_await show_product();
  find("Next_Button").move_to({4.16, 1.12}, 0.3);
  pay_reward();
}

}  // namespace pyxo::workshop
