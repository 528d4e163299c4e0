/*
 * Checks tweens by letting game time pass and reading the object between the waits, so the
 * expected numbers follow from elapsed time, duration and curve. Completion callbacks count their
 * calls, or fail the test where they should not run.
 */
#include "engine/core/mailbox.h"
#include "support/fixture.h"

namespace pyxo {
namespace {

class Tweening : public GameTest {
 protected:
  void SetUp() override {
    enter([](Object& scene) { scene.add_child("A"); });
  }

  static Object& a() { return find("A"); }
};

TEST(Easing, CurvesPassThroughTheirKnownPoints) {
  const std::tuple<Ease, float, float> points[] = {
      {Ease::Linear, 0.3, 0.3},        {Ease::OutQuad, 0.5, 0.75},       {Ease::OutCubic, 0.5, 0.875},
      {Ease::OutSine, 0.5, 0.7071},    {Ease::InOutSine, 0.25, 0.1464},  {Ease::InBack, 0.5, -0.0877},
      {Ease::OutBack, 0.5, 1.0877},    {Ease::InOutBack, 0.25, -0.0997}, {Ease::OutBounce, 0.5, 0.7656},
      {Ease::OutBounce, 0.95, 0.9845}, {Ease::InBounce, 0.5, 0.2344},    {Ease::InOutBounce, 0.75, 0.8828},
  };
  for (const auto& [ease, t, expected] : points) EXPECT_NEAR(eased(ease, t), expected, 1e-3) << static_cast<int>(ease);
}

TEST_F(Tweening, TakesItsStartAfterTheDelayAndEndsExactly) {
  int calls = 0;
  a().move_to({0.3, 0.7}, 0.5).delay(1).then([&] { ++calls; });
  play->wait(0.9);
  // Moved before the delay ends, so the tween starts from -3.7: at 1.25 s it is halfway, and -3.7
  // + 0.75 * 4 = -0.7.
  a().set_position({-3.7, 0.7});
  play->wait(0.35);
  EXPECT_THAT(a().position(), Near({-0.7, 0.7}));  // Three quarters of the way at half time.
  play->wait(1);
  EXPECT_EQ(a().position(), Vec3(0.3, 0.7, 0));
  EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, TheLaterOfTwoWinsWhileBothRun) {
  a().move_x_to(10, 1).ease(Ease::Linear);
  a().move_x_to(-1, 0.5).ease(Ease::Linear);
  play->wait(0.5);
  EXPECT_EQ(a().position().x, -1);
  play->wait(0.5);
  EXPECT_EQ(a().position().x, 10);
}

TEST_F(Tweening, NoDurationLandsInTheNextFrame) {
  // Posted so that the tween is made inside a frame: that frame leaves it alone and the next one
  // ends it. A negative duration counts as none.
  main_thread().post([] { a().move_x_to(2, -0.66); });
  play->step();
  EXPECT_EQ(a().position().x, 0);
  play->step();
  EXPECT_EQ(a().position().x, 2);
}

TEST_F(Tweening, LoopsAreControlledById) {
  a().move_y_to(1, 0.5).ease(Ease::Linear).yoyo().id("bob");
  play->wait(0.6);
  tweens().pause("bob");
  play->wait(1);
  // 0.5 s up and 0.1 s down give 0.8; the paused second adds nothing, and 0.2 s more bring it to
  // 0.4.
  EXPECT_NEAR(a().position().y, 0.8, 1e-4);
  tweens().play("bob");
  play->wait(0.2);
  tweens().kill("bob");
  play->wait(1);
  EXPECT_NEAR(a().position().y, 0.4, 1e-4);

  // An odd number of legs ends at the target, an even number back at the start.
  a().scale_to(2, 0.1).yoyo(5);
  a().move_x_to(2, 0.1).yoyo(2);
  play->wait(1);
  EXPECT_EQ(a().scale(), Vec3(2, 2, 0));
  EXPECT_EQ(a().position().x, 0);
}

TEST_F(Tweening, RotatesTheShortWayAndJumpsInAnArc) {
  // From 0 to 200 the short way is -160 degrees, so half time is -80, yet the end is stored as the
  // 200 asked for.
  a().rotate_to({200, 0, 0}, 1).ease(Ease::Linear);
  a().jump_to({2, 0, 0}, 0.5, 1, 1);
  play->wait(0.5);
  EXPECT_NEAR(shortest_turn(0, a().rotation().x), -80, 0.01);
  EXPECT_THAT(a().position(), Near({1, 0.5}));
  play->wait(0.5);
  EXPECT_EQ(a().rotation(), Vec3(200, 0, 0));
  EXPECT_EQ(a().position(), Vec3(2, 0, 0));
}

TEST_F(Tweening, EndsWithItsOwnerAndMayEndItsOwner) {
  Object& other = world().scene().add_child("B");
  other.add<CanvasGroup>();
  other.fade_to(0, 1).then([] { ADD_FAILURE() << "completed after its component's death"; });
  a().move_x_to(1, 1).then([] { ADD_FAILURE() << "completed after its object's death"; });
  // At 0.2 s this ends the object of one running tween and just the component of the other, whose
  // object lives on.
  a().move_y_to(1, 0.2).then([&] {
    a().destroy();
    other.remove<CanvasGroup>();
  });
  play->wait(2);
  EXPECT_EQ(try_find("A"), nullptr);
}

}  // namespace
}  // namespace pyxo
