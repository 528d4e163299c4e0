/*
 * Builds small scenes in code, each holding just the components under test, and checks what these
 * do to sprites, rotations, positions and sounds. Frames have to run for most effects, so the
 * checks come after a wait, a drag or a scene change.
 */
#include "shell/small_components.h"

#include "scenes/kit/kit.h"
#include "support/fixture.h"

namespace pyxo {
namespace {

using SmallComponents = GameTest;

TEST_F(SmallComponents, ABlinkShowsEachFrameAfterAWaitAndEndsWhenItHasNone) {
  enter([](Object& scene) {
    auto& blink = kit::sprite(scene, "Eyes", "").add<BlinkAnimation>();
    blink.animArray = {load_sprite("Kit/Coin"), load_sprite("Kit/Star"), load_sprite("Kit/Heart")};
    blink.loop = true;
    kit::sprite(scene, "Other", "").add<BlinkAnimation>().loop = true;
  });
  auto& blink = find("Eyes").get<BlinkAnimation>();
  blink.repeatAnimation("Other");
  // Disabling the component does not stop the blink, which goes on from Coin to Star to Heart and
  // round to Coin.
  blink.set_enabled(false);
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    play->wait(0.5);
    seen.push_back(find("Eyes").renderer().sprite_name() + " " + find("Other").renderer().sprite_name());
  }
  EXPECT_THAT(seen, ElementsAre("Coin Heart", "Star Star", "Heart Coin", "Coin Coin"));
}

TEST_F(SmallComponents, TurnKeepDragAndBite) {
  enter([](Object& scene) {
    scene.add_child("Left").add<ButtonEffect>();
    scene.add_child("Right").set_rotation(10).add<Rotstion>().rotationvalue = 30;
    scene.add_child("Keeper").add<DontDestroy>();
    for (const auto& [name, x] : {std::pair{"bg", 0}, {"DepthMask", 2}}) {
      Object& piece = kit::sprite(scene, name, "Kit/Star", {x, 0});
      piece.add<BoxCollider>();
      piece.add<DragSelection>();
    }
    kit::sound(scene, "eatingsound", "kit/pop");
  });
  EXPECT_EQ(find("Left").rotation().z, 5);
  // Turned back by its value: 10 - 30 = -20.
  EXPECT_EQ(find("Right").rotation().z, -20);
  EXPECT_FALSE(input().multi_touch);

  play->drag("bg", {-5, -2});
  play->drag("DepthMask", {-5, -2});
  // The same drag takes both pieces different ways: "bg" stops short of the pointer's goal, while
  // "DepthMask" goes all the way.
  EXPECT_THAT(find("bg").position(), Near({-2.49, 1.06}));
  EXPECT_THAT(find("DepthMask").position(), Near({-5, -2}));

  FinalScene::AddMask(1, 2);
  EXPECT_THAT(play->await("DepthMask#2").position(), Near({1, 2}));
  EXPECT_EQ(count_of("sound", "eatingsound"), 1);

  // Any other scene would do; the point is that Keeper outlives the one it was made in.
  enter("MainMenu");
  EXPECT_NE(try_find("Keeper"), nullptr);
}

}  // namespace
}  // namespace pyxo
