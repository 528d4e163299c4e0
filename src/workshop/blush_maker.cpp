#include "workshop/blush_maker.h"

#include "shell/blink_animation.h"
#include "workshop/tap_button.h"

namespace pyxo::workshop {
namespace {

constexpr Colour kColours[] = {
    {"Red", "red_ind1"},     {"Purple", "purple_ind1"}, {"Blue", "blue_ind1"},
    {"Green", "green_ind1"}, {"Pink", "pink_ind"},
};

const Rect kItemBox{{-1.57, -1.98}, {1.21, 1.01}};
const Rect kOvenBox{{1.11, -1.95}, {4.27, 0.46}};
const Rect kJarBox{{1.84, -1.93}, {4.32, 0.49}};

const std::vector<const char*> kPoured{"C_Oil_Bowl", "Oil_in_Bowl", "Color_in_Bowl"};
const Milestone kMilestones[] = {
    {20, 0.3125, {{kPoured, 0.6}, {{"Mixture"}, 0.3}}},
    {40, 0.625, {{kPoured, 0.3}, {{"Mixture"}, 0.6}}},
    {60, 0.9375, {{kPoured, 0}, {{"Mixture"}, 1}}},
    {80, 1.25},
    {100, 1.5625},
    {110, 1.875, {{{"Mixture", "Mixture2", "Melt_Wax"}, 0.5}}},
    {130, 2.1875, {{{"Melt_Wax", "Mixture"}, 0}, {{"Mixture2"}, 1}}},
    {150, 2.5},
};

const Indicator kBowlHint{"Bowl_Ind", "bowl_ind", 1};
const Indicator kSpoonHint{"Spoon_Ind", "spoon_id"};
const Indicator kOpeningHand{"Hand1", "hand_ind1"};
const Indicator kShuttingHand{"Hand2", "hand_ind2"};
constexpr float kHandAngle = 78.233;

void start_tapping(const Indicator& hand) {
  find(hand.name).show().rotate_to({-40, 0, kHandAngle}, 0.3).yoyo().id(hand.tween_id);
}

Object& stop_tapping(const Indicator& hand) {
  tweens().pause(hand.tween_id);
  return find(hand.name).hide();
}

void swing_door(float degrees) { find("Oven_Door").rotate_to({degrees, 0, 0}, 0.5).ease(Ease::Linear); }

TapButton& door_button() { return find("Oven_Door").get<TapButton>(); }

void offer_door(const char* handler) {
  door_button().ActionDown = handler;
  door_button().set_enabled(true);
}

}  // namespace

DragTable Blushon_Making_Drag::table() const {
  auto& maker = find<Blushon_Making>();
  DragTable rows{
      .items = Maker::bottle_rows(kColours, kItemBox, [&](Object& bottle) { maker.red_bottle_drag(bottle); }),
      .spoons = {{"Spoon", kSpoonHint, {1.13, -0.82}, {{-0.27, -0.89}, {1.24, -0.31}}, "Spoon_Sound", true}},
  };
  rows.items.insert(
      rows.items.end(),
      {
          {"Wax", {"Wax_Ind", "wax_ind"}, kItemBox, [&](Object&) { maker.wax_drag(); }},
          {"Coconut_Oil", {"Coconut_Oil_Ind", "coco_ind"}, kItemBox, [&](Object&) { maker.coconut_oil_drag(); }},
          {"Oil_Bottle", {"Oil_Bottle_Ind", "oil_id"}, kItemBox, [&](Object&) { maker.oil_bottle_drag(); }},
          maker.bowl_helper ? DragRow{"Bowl", kBowlHint, kJarBox, [&](Object&) { maker.bowl_drag2(); }}
                            : DragRow{"Bowl", kBowlHint, kOvenBox, [&](Object&) { maker.bowl_drag(); }},
      });
  return rows;
}

Handlers Blushon_Making::handlers() {
  return Maker::handlers() + Handlers{HANDLER(oven_door_btn1), HANDLER(oven_door_btn2), HANDLER(oven_door_btn3),
                                      HANDLER(red_btn),        HANDLER(purple_btn),     HANDLER(blue_btn),
                                      HANDLER(green_btn),      HANDLER(pink_btn),       HANDLER(jar_cap_btn),
                                      HANDLER(next_btn),       HANDLER(home_btn)};
}

Routine Blushon_Making::opening() {
  open_workshop();
  co_await seconds(0.5);
  co_await bring_in("Bowl", {0, -1.23});
  find("Bowl").scale_to(1.2, 0.1);
  co_await seconds(0.2);
  find("Bowl").scale_to(1, 0.2);
  co_await seconds(0.3);
  co_await bring_in("Wax", {3.7, -0.84}, Ease::OutBack);
  offer("Wax", {0, 0.8});
}

// The wax and the oven.

void Blushon_Making::wax_drag() {
  tip(find("Wax"), {1.57, 1.06}, 110);
  run(wax_wait());
}

Routine Blushon_Making::wax_wait() {
  co_await pulse(find("Wax"));
  co_await seconds(0.1);
  find("Wax").renderer().order = 6;
  find("Wax_in_Bowl").scale_to(1, kPourSeconds);
  co_await pour(find("Wax_Particle"), "Wax_Sound");
  co_await seconds(0.2);
  find("Wax").renderer().order = 20;
  find("Wax").rotate_to(0, 0.1);
  co_await seconds(0.1);
  co_await slide("Wax", {6.99, -1.1}, Ease::InBack);
  co_await slide("Bowl", {-2.9, -1.23}, Ease::InOutBack);
  co_await bring_in("Oven", {2.51, -0.61}, Ease::OutBack);
  door_button().set_enabled(true);
  start_tapping(kOpeningHand);
}

void Blushon_Making::oven_door_btn1() {
  swing_door(140);
  door_button().set_enabled(false);
  stop_tapping(kOpeningHand).rotate_to(kHandAngle, 0.1);
  run(oven_door_wait());
}

Routine Blushon_Making::oven_door_wait() {
  find("Oven_Door").renderer().order = 20;
  co_await seconds(0.5);
  offer("Bowl", {0, 0.69});
}

void Blushon_Making::bowl_drag() {
  find("Bowl").move_to({2.57, -0.52}, 0.3);
  find("Bowl").scale_to(0.5, 0.2);
  run(bowl_wait());
}

Routine Blushon_Making::bowl_wait() {
  co_await seconds(0.4);
  offer_door("oven_door_btn2");
  start_tapping(kShuttingHand);
}

void Blushon_Making::oven_door_btn2() {
  swing_door(0);
  door_button().set_enabled(false);
  stop_tapping(kShuttingHand).rotate_to(kHandAngle, 0.1);
  run(door_wait1());
}

Routine Blushon_Making::door_wait1() {
  co_await seconds(0.5);
  find("Oven_Light").get<BlinkAnimation>().set_enabled(true);
  find("Wax_in_Bowl").fade_to(0, 2.5);
  find("Melt_Wax").fade_to(1, 2.5);
  find("Oven_Sound").sound().play();
  co_await seconds(2.5);
  find("Oven_Sound").sound().stop();
  find("Oven_Light").remove<BlinkAnimation>();
  offer_door("oven_door_btn3");
  kOpeningHand.resume();
}

void Blushon_Making::oven_door_btn3() {
  swing_door(140);
  door_button().set_enabled(false);
  stop_tapping(kOpeningHand);
  run(door_wait2());
}

Routine Blushon_Making::door_wait2() {
  co_await seconds(0.5);
  find("Bowl").move_to({-1.62, -1.29}, 0.3);
  find("Bowl").scale_to(1, 0.5);
  co_await seconds(0.5);
  swing_door(0);
  win_cue();
  co_await seconds(0.8);
  co_await slide("Oven", {7.57, -0.61});
  co_await slide("Bowl", {0, -1.23}, Ease::InOutBack);
  co_await bring_in("Coconut_Oil", {3.55, -0.77});
  offer("Coconut_Oil", {0, 0.69});
}

// The oils.

Routine Blushon_Making::pour_oil(const char* item, const char* stream, const char* sound, const char* layer,
                                 Vec2 exit) {
  co_await seconds(0.1);
  co_await pulse(find(item));
  find(layer).scale_to(1, kPourSeconds);
  co_await pour(find(stream), sound);
  co_await set_upright(find(item), 0.2, 0.1);
  co_await slide(item, exit, Ease::InBack);
}

void Blushon_Making::coconut_oil_drag() {
  tip(find("Coconut_Oil"), {1.68, 0.85}, 110);
  run(coconut_wait());
}

Routine Blushon_Making::coconut_wait() {
  co_await pour_oil("Coconut_Oil", "Coconut_Particle", "Coconut_Oil_Sound", "C_Oil_Bowl", {6.95, -1.07});
  co_await bring_in("Oil_Bottle", {3.69, -0.83});
  offer("Oil_Bottle", {0, 0.54});
}

void Blushon_Making::oil_bottle_drag() {
  tip(find("Oil_Bottle"), {2.31, 1.15}, 100);
  run(oil_wait());
}

Routine Blushon_Making::oil_wait() {
  co_await pour_oil("Oil_Bottle", "Oil_Particle", "Oil_Sound", "Oil_in_Bowl", {6.91, -0.94});
  co_await bring_in("Bar", {4.24, -0.61}, Ease::OutBack);
}

// The colour.

Routine Blushon_Making::red_btn() { return choose_colour(kColours, "Red"); }
Routine Blushon_Making::purple_btn() { return choose_colour(kColours, "Purple"); }
Routine Blushon_Making::blue_btn() { return choose_colour(kColours, "Blue"); }
Routine Blushon_Making::green_btn() { return choose_colour(kColours, "Green"); }
Routine Blushon_Making::pink_btn() { return choose_colour(kColours, "Pink"); }

void Blushon_Making::red_bottle_drag(Object& bottle) {
  settle_colour(kColours, bottle);
  find("Color_in_Bowl").renderer().load("Blushon/" + color_name);
  run(color_wait(bottle));
}

Routine Blushon_Making::color_wait(Handle<Object> ob) {
  co_await pour_colour(ob, "Color_in_Bowl");
  co_await slide("Spoon", {0.35, -0.71}, Ease::OutBounce);
  co_await bring_in("Bar1", {0.16, 1.69}, Ease::Linear);
  find("Mixture").renderer().load(fmt::format("Blushon/{0}/{0}1", color_name));
  find("Mixture2").renderer().load(fmt::format("Blushon/{}_Mixture", color_name));
  offer_spoon(*obj);
  spoon_helper = true;
}

// The stirring.

void Blushon_Making::on_frame() {
  if (!spoon_helper || !stir(*obj, a, kMilestones)) return;
  if (a == 20) run(mixture_anim());
  if (a != 150) return;
  spoon_helper = false;
  mix_helper = true;
  end_stirring(*obj);
  stop_tapping(kSpoonHint);
  run(spoon_wait());
}

Routine Blushon_Making::mixture_anim() {
  do {
    co_await seconds(0.2);
    find("Mixture").renderer().flip_x = true;
    find("Mixture2").renderer().flip_x = true;
    co_await seconds(0.2);
    find("Mixture").renderer().flip_x = false;
  } while (!mix_helper);
}

Routine Blushon_Making::spoon_wait() {
  co_await seconds(0.3);
  co_await slide("Spoon", {0.33, 4.67}, Ease::Linear);
  co_await slide("Bar1", {0.19, 3.93}, Ease::Linear);
  co_await slide("Bowl", {-2.99, -1.23}, Ease::InOutBack);
  co_await bring_in("Blushon_Jar", {3.06, -1.44});
  find("Jar_Cap").get<TapButton>().set_enabled(true);
}

// The jar.

Routine Blushon_Making::jar_cap_btn() {
  co_await seconds(0.2);
  find("Jar_Cap").get<TapButton>().set_enabled(false);
  find("Bowl_Ind").set_position({0, 0});
  co_await seconds(0.2);
  find("Jar_Cap").rotate_to({200, 0, 0}, 0.3);
  co_await seconds(0.3);
  add_drag(find("Bowl"));
  kBowlHint.resume();
  bowl_helper = true;
}

void Blushon_Making::bowl_drag2() {
  tip(find("Bowl"), {1, 0.27}, -50);
  find("Jar_Mixture").renderer().load(fmt::format("Blushon/{}_Mixture", color_name));
  find("Bowl_Particle").particles().sprite = try_load_sprite(color_name + "_Material");
  run(bowl_wait2());
}

Routine Blushon_Making::bowl_wait2() {
  co_await seconds(0.1);
  co_await pulse(find("Bowl"), 1.1, 0.8, 0.2);
  co_await seconds(0.2);
  find("Mixture2").scale_to(0, kPourSeconds);
  find("Jar_Mixture").scale_to(0.5, kPourSeconds);
  co_await pour(find("Bowl_Particle"), "Bowl_Sound");
  co_await set_upright(find("Bowl"), 0.2, 0.2);
  find("Bowl").move_to({7.6, 0.55}, 0.3);
  co_await seconds(0.5);
  find("Blushon_Jar").move_to({0, -1.61}, 0.3).ease(Ease::InOutBack);
  co_await seconds(0.5);
  find("Next_Button").move_to({4.16, 1.12}, 0.3);
  pay_reward();
}

}  // namespace pyxo::workshop
