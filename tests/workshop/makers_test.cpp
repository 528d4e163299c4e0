/*
 * Plays the five makers by the step lists in the support header and compares them with
 * `kProducts`, which holds their boxes, times, saved keys and successors. The `EachMaker` tests
 * run once for each row of that table. The others use `play_up_to` to bring a maker to the object
 * in question and then work the pointer themselves. Times are read from the game clock and
 * positions are in world units, so a change to a maker's timing or layout has to be matched in the
 * step list or the table.
 */
#include "engine/effects/sprite_effects.h"
#include "playtest/inspection.h"
#include "shell/game_state.h"
#include "support/workshop_steps.h"
#include "workshop/colour_maker.h"
#include "workshop/tap_button.h"

namespace pyxo::workshop {
namespace {

// What the tests expect of one maker. `item_box` takes the first thing poured and `jar_box` the
// bowl at the end. A null `contents` skips the checks on colour, and a null `next` means that no
// further product follows, so the player goes to the selection instead of the market.
struct Product {
  const char* scene;
  std::vector<std::string> colours;
  Rect item_box;
  Rect jar_box;
  const char* contents;
  double last_pour;  ///< Seconds from the last drop to the reward.
  const char* next;
  std::vector<const char*> keys;
  const char* after_home = "Pyxo_Makeup_Loading";
};

// Boxes are given as lower left and upper right corners. They are probed 0.01 to either side of an
// edge, so the figures must be right to the hundredth. The mascara has one entry for its colour so
// that loops over colours still run once.
const Product kProducts[] = {
    {"BlushMaker",
     {"Red", "Purple", "Blue", "Green", "Pink"},
     {{-1.57, -1.98}, {1.21, 1.01}},
     {{1.84, -1.93}, {4.32, 0.49}},
     "Jar_Mixture",
     4.4,
     "eyeshade",
     {"eyelash1"}},
    {"EyeShadowMaker",
     {"Red", "Pink", "Blue", "Green", "Yellow"},
     {{-1.68, -2.04}, {1.21, 1.29}},
     {{1.11, -1.95}, {4.27, 0.46}},
     "Jar_Mixture",
     4.4,
     "lipstick",
     {"lipstick"}},
    {"LipstickMaker",
     {"Red", "Purple", "Blue", "Green", "Orange"},
     {{-1.39, -1.67}, {1.34, 1.01}},
     {{1.09, -2.25}, {3.74, 0.66}},
     "Lipstick_Mixture",
     4.4,
     "mascara",
     {"mascara1"}},
    {"MascaraMaker",
     {""},
     {{-1.8, -2.26}, {1.48, 1.38}},
     {{1.71, -2.41}, {4.33, 1.01}},
     nullptr,
     4.1,
     "nails",
     {"nailpaint1"},
     "Pyxo_Makeup_Hub"},
    {"NailPolishMaker",
     {"Red", "Purple", "Blue", "Green", "Pink"},
     {{-1.8, -2.26}, {1.48, 1.38}},
     {{1.71, -2.41}, {4.33, 1.01}},
     "Jar_Mixture",
     4.4,
     nullptr,
     {"newgame1", "newgame2"}},
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// `Product`. Without it, a failure would print the bytes of the struct.
void PrintTo(const Product& product, std::ostream* out) { *out << product.scene; }

/// The arrows and hands on the stage.
int hints_in_view() {
  // Hints are known by name alone. One that is shown but lies outside the camera's view does not
  // count, such as that of a bottle waiting off the stage.
  return std::ranges::count_if(playtest::active_objects(), [](const Object* object) {
    const bool hint = object->name().find("_Ind") != std::string::npos || object->name().starts_with("Hand");
    return hint && object->shown() && main_camera().view().contains(object->world_position());
  });
}

class Makers : public GameTest {
 protected:
  /// Plays a maker from its start until that object is next, or to its last drop.
  void play_up_to(const char* scene, std::string_view object, const std::string& colour = "Red") {
    enter(scene);
    for (const Step& step : steps_of(scene, colour)) {
      // Waiting before comparing names means that the object can be pressed on return. The first
      // match ends the play: "Oven_Door" stops at the first of its three steps. A name that no
      // step has plays through to the last drop.
      play->await(step.object);
      if (step.object == object) return;
      perform(*play, step);
    }
  }

  double seconds_until(const std::function<bool()>& condition) {
    // Game time keeps the result independent of how fast the machine runs the test.
    const double start = game_clock().time;
    play->wait_until(condition, "the next step", 10);
    return game_clock().time - start;
  }
};

class EachMaker : public Makers, public testing::WithParamInterface<Product> {
 protected:
  const Product& product = GetParam();
  Christmas_GameManager& state() { return Christmas_GameManager::Instance(); }

  void expect_keys(int value) const {
    for (const char* key : product.keys) EXPECT_EQ(saved().get_int(key), value) << key;
  }

  /// Lets go just outside each side of the box, and then just inside a corner.
  void expect_drop_box(const std::string& object, const Rect& box) {
    // Taken before the first drag, as the place to which each miss must return the object.
    const Vec2 rest = play->await(object).world_position();
    const Rect wider = box.grown(Vec2(0.01));
    const Vec2 middle = box.centre();
    const int misses = count_of("sound", "Up_Sound");
    // One coordinate is out at a time, so each side is tested alone. For the blush's first box,
    // the right edge at 1.21 is tried at 1.22 with y in the middle.
    for (const Vec2 outside : {Vec2(wider.min.x, middle.y), Vec2(wider.max.x, middle.y), Vec2(middle.x, wider.min.y),
                               Vec2(middle.x, wider.max.y)}) {
      play->drag(object, outside);
      EXPECT_THAT(find(object).world_position(), Near(rest)) << outside;
      EXPECT_TRUE(find(object + "_Ind").shown());
    }
    EXPECT_EQ(count_of("sound", "Up_Sound"), misses + 4);
    // This has to come last, because a drop that is taken ends the offer.
    play->drag(object, box.max - 0.01F);
    EXPECT_FALSE(find(object + "_Ind").shown());
    EXPECT_FALSE(Player::can_press(object));
  }
};

TEST_P(EachMaker, OffersEveryStepOnTimeWithOneHintAndPaysOnce) {
  enter(product.scene);
  for (const Step& step : steps_of(product.scene, "Red")) {
    SCOPED_TRACE(step.object);
    // The time runs from the end of the step before. The wait below comes after this measurement
    // and before the step is performed, so it enters neither this time nor the next.
    EXPECT_NEAR(seconds_until([&] { return Player::can_press(step.object); }), step.after, 0.075);
    play->wait(0.3);
    EXPECT_EQ(hints_in_view(), 1);
    EXPECT_FALSE(Player::can_press("Next_Button"));
    // Steps other than stirring return 0. Stirring ends when the spoon loses its collider or at
    // 200 strokes, so a spoon that is never finished fails here instead of hanging the test.
    EXPECT_EQ(perform(*play, step), step.strokes);
  }
  // The first coins mark the moment of the reward, which works because the test starts with none.
  EXPECT_NEAR(seconds_until([] { return saved().get_int("Coins") > 0; }), product.last_pour, 0.075);
  const int coins = saved().get_int("Coins");
  EXPECT_THAT(coins, testing::AllOf(testing::Ge(60), testing::Le(99)));
  EXPECT_EQ(find("CoinBar").first_below<Label>().text, std::to_string(coins));
  play->await("Next_Button");
  EXPECT_EQ(hints_in_view(), 1);
  for (const Object* source : find("Sounds").children())
    EXPECT_FALSE(source->sound().loop && source->sound().playing());

  // A marker that shows whether the maker wrote a name: after the last product it must still be
  // there.
  state().making_name = "unchanged";
  play->tap("Next_Button");
  // A second press arriving before the scene has changed. It must neither pay again nor move on by
  // another product, which the checks below would show.
  find<Maker>().receive("next_btn");
  play->until("Pyxo_Makeup_Loading");
  EXPECT_EQ(state().making_name, product.next ? product.next : "unchanged");
  EXPECT_EQ(state().scene_name, product.next ? "market" : "selection");
  expect_keys(1);
  EXPECT_EQ(saved().get_int("Coins"), coins);
}

TEST_P(EachMaker, MakesItsProductInEveryColourAndGoesHome) {
  for (const std::string& colour : product.colours) {
    SCOPED_TRACE(colour);
    play_up_to(product.scene, "", colour);
    play->await("Home_Button");
    // Sprites are looked up by colour, so a layer left without one points to a name that does not
    // exist for this colour.
    for (const SpriteRenderer* layer : find("Bowl").all_below<SpriteRenderer>()) {
      EXPECT_TRUE(layer->sprite) << layer->object().name();
    }
    ASSERT_TRUE(find("Bowl_Particle").particles().sprite);
    if (!product.contents) continue;
    EXPECT_EQ(find("Bowl_Particle").particles().sprite->name, colour + "_Material");
    EXPECT_THAT(find(product.contents).renderer().sprite_name(), HasSubstr(colour));
    EXPECT_GE(find(product.contents).scale().y, 0.5);
  }
  play->tap("Home_Button");
  play->wait(0.2);
  // The mascara leads to the hub and the others to the loading scene.
  EXPECT_EQ(scenes().current().name, product.after_home);
  EXPECT_THAT(state().making_name, IsEmpty());
  expect_keys(1);
}

TEST_P(EachMaker, TakesDropsOnlyInsideItsBoxes) {
  enter(product.scene);
  const std::vector<Step> steps = steps_of(product.scene, "Blue");
  // The first pour need not be the first step: for the nail polish it is the bottle, after the tap
  // on the swatch.
  const auto first_pour = std::ranges::find(steps, Step::Kind::Pour, &Step::kind);
  for (const Step& step : steps) {
    // Steps are told apart by address because names repeat. The blush's bowl goes into the oven
    // first and to the jar at the end, and only the latter is tested against `jar_box`.
    if (&step == &*first_pour) {
      expect_drop_box(step.object, product.item_box);
    } else if (&step == &steps.back()) {
      expect_drop_box(step.object, product.jar_box);
    } else {
      perform(*play, step);
    }
  }
}

TEST_P(EachMaker, CanBeLeftInTheMiddleOfTheLastPourForNothing) {
  play_up_to(product.scene, "");
  // The reward comes 4.1 or 4.4 s after the last drop, so one second in the pour is still running
  // and nothing may have been saved.
  play->wait(1);
  play->tap("MainMenu_Button");
  play->until("Pyxo_Makeup_Hub");
  EXPECT_EQ(saved().get_int("Coins"), 0);
  expect_keys(0);
}

// The scene names become part of the test names, which must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(, EachMaker, testing::ValuesIn(kProducts), [](const auto& test) { return test.param.scene; });

TEST_F(Makers, TheProgressMaskStandsWhereEachMilestonePutsIt) {
  // Rows differ in length because makers need different numbers of strokes: 100 for the eye shadow
  // ends at the fifth count, and 110 for the mascara's second spoon at the sixth.
  struct Case {
    const char* scene;
    const char* spoon;
    const char* mask;
    std::vector<float> eighths;  ///< After 20, 40, 60, 80, 100, 110, 130 and 150 strokes.
  };
  const Case cases[] = {
      {"BlushMaker", "Spoon", "DepthMask", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"EyeShadowMaker", "Spoon", "DepthMask", {2, 4, 4, 6, 8}},
      {"LipstickMaker", "Spoon", "DepthMask", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"MascaraMaker", "Spoon", "DepthMask", {1, 2, 2, 3, 4, 5, 8}},
      {"MascaraMaker", "Spoon2", "DepthMask1", {1, 1, 4, 4, 4, 8}},
      {"NailPolishMaker", "Spoon", "DepthMask", {2, 2, 3, 4, 5, 6, 7, 8}},
  };
  constexpr int kCounts[] = {20, 40, 60, 80, 100, 110, 130, 150};
  for (const Case& each : cases) {
    play_up_to(each.scene, each.spoon);
    const Object& spoon = play->grab(each.spoon);
    std::vector<float> eighths;
    // `strokes` carries on from one milestone to the next, so the second round adds 20 to reach
    // 40.
    for (int strokes = 0; eighths.size() < each.eighths.size();) {
      for (; strokes < kCounts[eighths.size()]; ++strokes) stroke(*play, spoon);
      play->wait(0.25);
      // An eighth is 0.3125 units, so a mask at 0.625 reads as 2. Floats hold 0.3125 exactly,
      // which lets the lists be compared without a tolerance.
      eighths.push_back(find(each.mask).position().x / 0.3125F);
    }
    play->up();
    EXPECT_EQ(eighths, each.eighths) << each.scene << " " << each.spoon;
  }
}

TEST_F(Makers, OnlyASidewaysTravelOfMoreThanTheThresholdIsAStroke) {
  play_up_to("LipstickMaker", "Spoon");
  const int& strokes = find<Maker>().a;
  play->grab("Spoon");
  // The distance from the spoon's origin to where it was gripped. Adding it to a target puts the
  // spoon itself there, not the pointer.
  const Vec2 grip = input().pointer().world() - Vec2(find("Spoon").position());
  // From 0.41 back to 0.02 is 0.39, too little to count. Going on to 1.29 is 0.88 from the last
  // counted place and still makes one stroke, not two. The first two moves differ in height alone,
  // which adds nothing.
  const std::pair<Vec2, int> moves[] = {
      {{0.39, -0.9}, 0}, {{0.39, -0.3}, 0}, {{0.41, -0.3}, 1}, {{0.02, -0.3}, 1}, {{1.29, -0.5}, 2}};
  for (const auto& [to, count] : moves) {
    play->move(to + grip);
    EXPECT_EQ(strokes, count) << to;
  }
  // However slowly it is made, a sweep over the whole clamp is a few strokes of the hundred and fifty.
  play->move(Vec2(-0.31, -0.5) + grip);
  // The move to the left made the third stroke. The sweep covers 1.61 in 30 frames, about 0.054
  // each, so eight frames are needed to pass the threshold: strokes fall on frames 8, 16 and 24,
  // which brings the count to 6.
  constexpr int kFrames = 30;
  for (int frame = 1; frame <= kFrames; ++frame) {
    play->move(Vec2(glm::mix(-0.31F, 1.3F, static_cast<float>(frame) / kFrames), -0.5) + grip);
  }
  EXPECT_EQ(strokes, 6);
  play->move({5, 2});
  play->up();
  EXPECT_THAT(find("Spoon").position(), Near({1.3, -0.21})) << "it is clamped, and stays where it is let go";

  play_up_to("BlushMaker", "Spoon");
  play->drag("Spoon", {1.2, -0.5});
  EXPECT_THAT(find("Spoon").position(), Near({0.35, -0.71})) << "this one snaps back";
}

TEST_F(Makers, ASpoonStaysInTheMixtureWhereverItsClampHoldsIt) {
  const std::pair<const char*, const char*> spoons[] = {{"BlushMaker", "Spoon"},    {"EyeShadowMaker", "Spoon"},
                                                        {"LipstickMaker", "Spoon"}, {"MascaraMaker", "Spoon"},
                                                        {"MascaraMaker", "Spoon2"}, {"NailPolishMaker", "Spoon"}};
  for (const auto& [scene, name] : spoons) {
    play_up_to(scene, name);
    const Object& spoon = play->grab(name);
    // These points lie far beyond the clamp, so the spoon comes to rest in each of its corners.
    // Four moves are too few strokes to finish the stirring and take the spoon away.
    for (const Vec2 corner : {Vec2(-9, 9), Vec2(9, 9), Vec2(9, -9), Vec2(-9, -9)}) {
      play->move(corner);
      play->step();
      // The ripple shows where the spoon goes into the mixture, and only while enough of it is under.
      EXPECT_EQ(spoon.child("Ripple").renderer().color.a, 1) << scene << " " << name << " " << corner;
      EXPECT_TRUE(spoon.get<Collider>().world_bounds().contains(spoon.child("Ripple").world_position()))
          << "it is taken where it is drawn";
    }
    play->up();
  }
}

TEST_F(Makers, TheBlushOvenTakesTheBowlOnlyWhenOpenAndTheJarTakesItOnlyOnceItsCapIsOff) {
  play_up_to("BlushMaker", "Oven_Door");
  // The same door serves three steps. Its action moves on with each, so this reference is read
  // again after the bowl is in and after the second tap.
  const TapButton& door = find("Oven_Door").get<TapButton>();
  EXPECT_EQ(door.ActionDown, "oven_door_btn1");
  play->tap("Oven_Door");
  play->await("Bowl");
  EXPECT_FALSE(Player::can_press("Oven_Door")) << "the door waits for the bowl";
  play->drag("Bowl", {1.1, -0.5});
  EXPECT_THAT(find("Bowl").position(), Near({-2.9, -1.23})) << "just beside the oven";
  play->drag("Bowl", {2.5, -0.5});
  play->await("Oven_Door");
  EXPECT_EQ(door.ActionDown, "oven_door_btn2");
  play->tap("Oven_Door");
  play->await("Oven_Door");
  EXPECT_EQ(door.ActionDown, "oven_door_btn3");
  play->tap("Oven_Door");

  std::vector<Step> steps = steps_of("BlushMaker", "Red");
  // Skips the wax and the four oven steps, already done by hand above, and goes on with the
  // coconut oil. From there to the cap, neither the bowl nor the door may be pressed.
  for (const Step& step : std::span(steps).subspan(5)) {
    if (step.object == "Jar_Cap") break;
    play->await(step.object);
    EXPECT_FALSE(Player::can_press("Bowl")) << step.object;
    EXPECT_FALSE(Player::can_press("Oven_Door"));
    perform(*play, step);
    if (step.kind == Step::Kind::Stir) {
      EXPECT_TRUE(find("Mixture2").renderer().flip_x) << "it stays mirrored after the first turn of the loop";
    }
  }
  play->tap("Jar_Cap");
  // Short of the jar's box, which begins at x = 1.84.
  play->drag("Bowl", {1.5, -0.5});
  EXPECT_TRUE(Player::can_press("Bowl")) << "the oven's place no longer counts";
  play->drag("Bowl", {3, -1});
  EXPECT_FALSE(Player::can_press("Bowl"));
}

TEST_F(Makers, TheLaterOfTwoColoursWinsUntilABottleIsDropped) {
  play_up_to("NailPolishMaker", "Bar/Red");
  play->tap("Bar/Red");
  play->tap("Bar/Pink");
  play->grab("Pink_Bottle");
  EXPECT_THAT(find("Red_Bottle").position(), Near({-6.16, -1.23}));
  play->move({0, 0});
  // Sent directly because the pointer is holding the pink bottle. From here until the drop, a new
  // choice must not change what is poured.
  find<Maker>().receive("blue_btn");
  play->up();
  play->await("Water_Bottle");
  EXPECT_EQ(find<Maker>().color_name, "Pink");
  EXPECT_THAT(find("Color_in_Bowl").scale(), Near({1.5, 1.5}));
  EXPECT_FALSE(Player::can_press("Blue_Bottle"));
}

TEST_F(Makers, ABottleCaughtOnItsWayLetGoGoesWhereItWasGoing) {
  using Place = std::pair<const char*, Vec2>;
  const auto expect_places = [](std::initializer_list<Place> places) {
    for (const auto& [bottle, place] : places) EXPECT_THAT(find(bottle).position(), Near(place)) << bottle;
  };
  // Presses on a bottle that is still being moved, carries it a little and lets it go well after it would have
  // arrived.
  const auto catch_and_let_go = [this](const char* name, double after) {
    // The wait sets how far along its way the bottle is when it is caught, and the press goes to
    // where it is at that moment.
    play->wait(after);
    Object& bottle = find(name);
    const Vec2 caught = bottle.world_position();
    play->down(caught);
    // Inside a lambda, a failed ASSERT leaves the lambda and not the test.
    ASSERT_TRUE(bottle.get<MakerDrag>().held());
    play->glide(caught + Vec2(0.4, 0.6), 6);
    play->wait(0.5);
    play->up();
  };

  for (const char* scene : {"BlushMaker", "EyeShadowMaker", "LipstickMaker", "NailPolishMaker"}) {
    SCOPED_TRACE(scene);
    play_up_to(scene, "Bar/Red");
    play->tap("Bar/Red");
    play->await("Red_Bottle");
    auto& maker = find<Maker>();

    maker.receive("blue_btn");
    // Choosing blue has just sent the red bottle away. Though caught and carried, it must still
    // end up away, or two bottles would be on offer.
    catch_and_let_go("Red_Bottle", 0.1);
    play->await("Blue_Bottle");
    expect_places({{"Red_Bottle", ColourMaker::kBottleAway}, {"Blue_Bottle", ColourMaker::kBottleRest}});
    EXPECT_EQ(hints_in_view(), 1) << "the blue one's";

    maker.receive("red_btn");
    // Now the red bottle is on its way back and must arrive at rest, with its hint moving again.
    catch_and_let_go("Red_Bottle", 0.4);
    play->wait(0.1);
    expect_places({{"Red_Bottle", ColourMaker::kBottleRest}, {"Blue_Bottle", ColourMaker::kBottleAway}});
    const Object& hint = find("Red_Bottle_Ind");
    const float height = hint.position().y;
    play->wait(0.15);
    EXPECT_TRUE(hint.shown());
    EXPECT_NE(hint.position().y, height) << "it bobs";
    EXPECT_EQ(hints_in_view(), 1);
  }
}

TEST_F(Makers, AHeldVesselIsOpenAndShutsWhenItSnapsBack) {
  // Vessels show that they are shut in different ways, by a sprite, a child or a separate object,
  // so each case brings its own test.
  const std::tuple<const char*, const char*, std::function<bool()>> cases[] = {
      {"LipstickMaker", "Glycerine", [] { return find("Glycerine").renderer().sprite_name() == "G_Close"; }},
      {"EyeShadowMaker", "Red_Bottle", [] { return find("Red_Bottle").child("Cork").shown(); }},
      {"MascaraMaker", "Charcoal_Bottle", [] { return find("Charcoal_Bottle").child("Cork").shown(); }},
      {"NailPolishMaker", "Steel_Bottle", [] { return find("Steel_Bottle_Cap").shown(); }},
  };
  for (const auto& [scene, vessel, shut] : cases) {
    SCOPED_TRACE(vessel);
    play_up_to(scene, vessel);
    play->grab(vessel);
    EXPECT_FALSE(shut());
    EXPECT_EQ(hints_in_view(), 1) << "the one over the bowl";
    // Let go where it was picked up, outside the bowl's box, so it snaps back. The drag below does
    // reach the bowl, and there the vessel has to stay open.
    play->up();
    EXPECT_TRUE(shut());
    play->drag(vessel, {0, 0});
    EXPECT_FALSE(shut());
  }
}

TEST_F(Makers, TheLipsticksCapShinesUntilItIsTappedAndItsRedBottleStaysFull) {
  play_up_to("LipstickMaker", "Cap");
  // A pour brings the third child's height down to 0, as the green bottle shows at the end of this
  // test. The red one keeps its full height of 1.
  EXPECT_EQ(find("Red_Bottle").child(2).scale().y, 1);
  EXPECT_TRUE(find("Cap").get<ShineSweep>().enabled());
  play->tap("Cap");
  play->await("Bowl");
  // The tap removes the component altogether, where switching it off would still let it be found.
  EXPECT_FALSE(find("Cap").try_get<ShineSweep>());
  EXPECT_FALSE(Player::can_press("Cap"));

  play_up_to("LipstickMaker", "Spoon", "Green");
  EXPECT_EQ(find("Green_Bottle").child(2).scale().y, 0);
}

}  // namespace
}  // namespace pyxo::workshop
