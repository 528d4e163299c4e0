/*
 * Presses two buttons and reads what they did from one shared diary, in which both probes and, in
 * one test, the button's own events write lines. The tests cover the order and the frame of the
 * messages, sliding off and back on, blocked presses, several fingers and a button that is
 * switched off in mid press. Steps are counted in frames where the exact moment matters.
 */
#include "scenes/kit/kit.h"
#include "support/fixture.h"
#include "support/probe.h"

namespace pyxo::workshop {
namespace {

class Tapping : public GameTest {
 protected:
  void SetUp() override {
    enter([&](Object& scene) {
      for (const auto& [name, x] : {std::pair{"A", 0}, {"B", 3}}) {
        Object& object = kit::sprite(scene, name, "Kit/Star", {x, 0});
        auto& button = object.add<TapButton>();
        // Each button gets its own probe, so a diary line tells which one sent it: for A, "poke"
        // gives "A's poked" and "count" gives "A's -4", with the itemNumber.
        button.targetObject = scene.add_child(fmt::format("{}'s", name)).add<Probe>(diary).object();
        button.ActionDown = "poke";
        button.ActionUp = "count";
        button.itemNumber = -4;
      }
    });
  }

  static TapButton& a() { return find("A").get<TapButton>(); }

  Probe::Diary diary;
};

TEST_F(Tapping, SendsItsMessagesAfterTheScaleTweensAndThenRests) {
  play->down({0, 0});
  // The down message is due in the third frame, together with the full scale of 1.1. The up
  // message takes three frames as well, and the button then rests for 18 more before it can be
  // pressed again.
  play->step(2);
  EXPECT_THAT(diary, IsEmpty());
  play->step();
  EXPECT_THAT(diary, ElementsAre("A's poked"));
  EXPECT_THAT(find("A").scale(), Near({1.1, 1.1}));

  play->up();
  play->step(3);
  EXPECT_THAT(diary, ElementsAre("A's poked", "A's -4"));
  EXPECT_EQ(find("A").scale(), Vec3(1));
  play->step(17);
  EXPECT_FALSE(Player::can_press("A"));
  play->step();
  EXPECT_TRUE(Player::can_press("A"));
}

TEST_F(Tapping, SlidingOffAndOnChangesLookAndSoundButSendsNothing) {
  find("A").add<SpriteCollection>().sprites = {load_sprite("Kit/Star"), load_sprite("Kit/StarEmpty")};
  a().buttonDownSprite = "StarEmpty";
  a().buttonUpSprite = "Star";
  a().buttonPressedSprite = "";
  a().buttonDownSound = "kit/click";
  a().targetScale = 1;
  a().UpdateSpriteIds();
  // Runs the start once more, because the sprites and the scale were changed after the button had
  // been set up.
  a().on_start();
  a().ButtonDownEvent.subscribe([&](TapButton& button) { diary.push_back(button.object().renderer().sprite_name()); });
  a().ButtonUpEvent.subscribe([&](TapButton&) { diary.emplace_back("up"); });
  a().ButtonPressedEvent.subscribe([&](TapButton&) { diary.emplace_back("pressed"); });

  play->down({0, 0});
  play->move({1.5, 0});
  EXPECT_EQ(find("A").renderer().sprite_name(), "Star");
  play->up();
  // Sliding off already counts as "up", so the release outside adds no line. The exchange empties
  // the diary for the second press, where coming back repeats the look and the sound but not the
  // poke.
  EXPECT_THAT(std::exchange(diary, {}), ElementsAre("A's poked", "StarEmpty", "up"));

  play->down({0, 0});
  play->move({1.5, 0});
  play->move({0, 0});
  play->up();
  EXPECT_THAT(diary, ElementsAre("A's poked", "StarEmpty", "up", "StarEmpty", "A's -4", "up", "pressed"));
  EXPECT_EQ(count_of("sound", "A"), 3);
}

TEST_F(Tapping, AColliderInFrontOrTheSwitchKeepsAPressFromStarting) {
  Object& cover = world().scene().add_child("Cover").set_position({0, 0, -0.02});
  cover.add<BoxCollider>();
  const auto click = [&] {
    play->down({0, 0});
    play->up();
    play->wait(0.5);
  };
  click();
  // The cover has to go before the second click, or it would hide whether the switch works.
  cover.destroy();
  a().set_enabled(false);
  click();
  EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Tapping, FollowsItsOwnFingerOnlyWhileMultiTouchIsOn) {
  for (const bool multi_touch : {true, false}) {
    diary.clear();
    input().multi_touch = multi_touch;
    // Both fingers go down before either lifts, so the presses overlap. With multi-touch each
    // button sends two messages, four in all; without it the two of A remain.
    for (const auto kind : {InputEvent::Kind::Down, InputEvent::Kind::Up}) {
      input().feed({kind, main_camera().world_to_screen({0, 0}), 7});
      input().feed({kind, main_camera().world_to_screen({3, 0}), 8});
      play->wait(0.5);
    }
    EXPECT_THAT(diary, Contains("A's -4"));
    EXPECT_EQ(diary.size(), multi_touch ? 4 : 2);
  }
}

TEST_F(Tapping, AButtonDeactivatedInMidPressComesBackReadyAndAtItsOwnSize) {
  Object& button = find("A");
  // Switches the button off from within its own down message, so the release finds it inactive and
  // no "A's -4" follows. Neither the scale of 1.1 nor the rest may be left over when it returns.
  find("A's").get<Probe>().when_poked = [&] { button.set_active(false); };
  play->tap("A");
  EXPECT_THAT(diary, ElementsAre("A's poked"));
  button.set_active(true);
  EXPECT_EQ(button.scale(), Vec3(1));
  EXPECT_TRUE(Player::can_press("A"));
}

}  // namespace
}  // namespace pyxo::workshop
