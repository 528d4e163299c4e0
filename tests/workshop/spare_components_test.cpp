/*
 * Tries three components in small scenes built by hand: a swipe detector, a draggable object and a
 * frame-by-frame mixing animation. The swipe tests feed raw screen positions and read the answer
 * in the frame of the release, and one of them enters the real BlushMaker scene, since the
 * detector answers None without it. The other tests drag by world position or call the component
 * and then let game time pass.
 */
#include "scenes/kit/kit.h"
#include "support/fixture.h"
#include "workshop/blush_maker.h"
#include "workshop/bowl_mixing_animation.h"
#include "workshop/swipe_manager.h"
#include "workshop/velmo_drag.h"

namespace pyxo::workshop {
namespace {

class SpareComponents : public GameTest {
 protected:
  /// From one pixel of the screen to another.
  SwipeDirection swipe(Vec2 from, Vec2 to) {
    // Press and release get a frame each, and the direction is read right after the release frame,
    // because one step later it is None again.
    input().feed({InputEvent::Kind::Down, from});
    play->step();
    input().feed({InputEvent::Kind::Up, to});
    play->step();
    return SwipeManager::Instance()->Direction();
  }

  static Object& add_spoon(Object& scene) {
    Object& spoon = kit::sprite(scene, "Spoon", "Blush/Spoon", {2, 0});
    spoon.add<BoxCollider>();
    return spoon.add<VelmoDrag>().object();
  }
};

TEST_F(SpareComponents, ASwipeIsToldForOneFrameAndOnlyBesideTheBlushMaker) {
  using enum SwipeDirection;
  enter([](Object& scene) { scene.add_child("Swipes").add<SwipeManager>(); });
  EXPECT_EQ(swipe({500, 300}, {510, 325}), None);

  enter("BlushMaker");
  // The instance went away with the scene that held it, so a new one has to be added here.
  EXPECT_EQ(SwipeManager::Instance(), nullptr);
  find("Controller").add<SwipeManager>();
  play->step();
  // A y that falls by 25 is Up. A y that rises by 25 depends on the drift: 10 to the left gives
  // Up, 10 to the right gives Down. The three None cases go mostly sideways or start at x 950 or y
  // 623.5.
  const std::tuple<Vec2, Vec2, SwipeDirection> cases[] = {
      {{500, 300}, {500, 275}, Up},   {{500, 300}, {490, 325}, Up},     {{500, 300}, {700, 320}, None},
      {{950, 300}, {950, 200}, None}, {{500, 623.5}, {500, 500}, None}, {{500, 300}, {510, 325}, Down},
  };
  for (const auto& [from, to, direction] : cases) EXPECT_EQ(swipe(from, to), direction) << from << " to " << to;
  play->step();
  EXPECT_TRUE(SwipeManager::Instance()->IsSwiping(None));

  // The stroke from y 623.5 that gave None above counts once this flag is set.
  find<Blushon_Making>().swipe_helper = true;
  EXPECT_EQ(swipe({500, 623.5}, {500, 500}), Up);
}

TEST_F(SpareComponents, AVelmoDragFollowsThePointerAndReturnsOnRelease) {
  enter([](Object& scene) { add_spoon(scene); });
  Object& spoon = find("Spoon");
  Vec2 let_go_at{};
  // Notes the position inside the event, which has to come before the spoon jumps back to {2, 0}.
  spoon.get<VelmoDrag>().ActionUpEvent.subscribe(spoon, [&] { let_go_at = spoon.position(); });
  play->drag("Spoon", {-1, 1});
  EXPECT_THAT(let_go_at, Near({-1, 1}));
  EXPECT_THAT(spoon.position(), Near({2, 0}));
  EXPECT_FALSE(input().multi_touch);
}

TEST_F(SpareComponents, AMixingGoesOnWhereItStoppedAndCompletesOnlyAfterItsLastFrame) {
  enter([](Object& scene) {
    add_spoon(scene);
    scene.add_child("Jar", {8, 0});
    kit::sprite(scene, "Mixture", "").renderer().color.a = 0;
    auto& mixing = kit::controller<BowlMixingAnimation>(scene);
    mixing.animArray = {load_sprite("Mascara1"), load_sprite("Mascara2")};
    mixing.waitInSeconds = 2;
    mixing.NameOfSprite = "Mixture";
  });
  auto& mixing = find<BowlMixingAnimation>();
  const SpriteRenderer& mixture = find("Mixture").renderer();
  mixing.StartAnimation();
  // A second start must not hurry the run: 2.7 seconds on, the first sprite still shows.
  mixing.StartAnimation();
  play->wait(2.7);
  EXPECT_EQ(mixture.sprite_name(), "Mascara1");
  EXPECT_EQ(mixture.color.a, 1);
  EXPECT_TRUE(mixture.flip_x);

  mixing.StopAnimation();
  // Stopped before its last sprite, the mixing must ignore this call, so the spoon can still be
  // pressed four seconds later.
  mixing.CompleteAnimation("Spoon", "Jar", 1, -1, 0.2);
  play->wait(4);
  EXPECT_EQ(mixture.sprite_name(), "Mascara1");
  EXPECT_FALSE(mixture.flip_x);
  EXPECT_TRUE(Player::can_press("Spoon"));

  mixing.StartAnimation();
  play->wait(7);
  EXPECT_EQ(mixture.sprite_name(), "Mascara2");
  // Now the last sprite is reached and the call takes effect. The spoon is locked at once and
  // leaves for x 20 first; the jar stays at {8, 0} until then and ends at {1, -1}, the two numbers
  // passed here.
  mixing.CompleteAnimation("Spoon", "Jar", 1, -1, 0.2);
  EXPECT_FALSE(Player::can_press("Spoon"));
  play->wait(2.4);
  EXPECT_THAT(find("Spoon").position(), Near({20, 0}));
  EXPECT_THAT(find("Jar").position(), Near({8, 0}));
  play->wait(0.4);
  EXPECT_THAT(find("Jar").position(), Near({1, -1}));
}

}  // namespace
}  // namespace pyxo::workshop
