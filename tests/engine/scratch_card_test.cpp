/*
 * Rubs a scratch card by moving an object while the pointer is down, then checks the reported
 * covered part and the colour on the screen.
 */
#include "engine/effects/scratch_card.h"

#include "support/fixture.h"

namespace pyxo {
namespace {

/// A white disc of radius 0.1, shown twenty times as large, and a rubber that follows the pointer.
class Scratching : public GameTest {
 protected:
  void SetUp() override {
    enter([this](Object& scene) {
      card = scene.add_child("Card").set_scale(20).add<ScratchCard>(load_sprite("Kit/Speck"));
      card->brush_radius = 0.02;
      card->inputs = {scene.add_child("Rubber")};
      card->progress.subscribe([this](float part) { covered = part; });
    });
  }

  void rub_to(Vec2 place) {
    find("Rubber").set_position(place);
    play->step();
  }
  static bool shows_at(Vec2 place) { return colour_at(screenshot(), place).g > 0.9F; }

  Handle<ScratchCard> card;
  float covered = 1;
};

TEST_F(Scratching, AStrokeShowsAllAlongItsWayButOnlyWhileThePointerIsDown) {
  rub_to({0, 1});
  EXPECT_EQ(covered, 1);
  rub_to({-3, 1});
  play->down({0, 0});
  rub_to({3, 1});
  play->up();
  // The brush is 0.4 in radius on the enlarged card, so the stroke clears at most a band 0.8 high
  // at y = 1, about 22 percent of a disc of radius 2; hence the bound 0.78.
  EXPECT_THAT(covered, testing::AllOf(testing::Gt(0.78F), testing::Lt(0.86F)));
  EXPECT_TRUE(shows_at({0, 1}));
  EXPECT_FALSE(shows_at({0, -1}));

  const float before = covered;
  rub_to({-3, -2});
  // The rubber already stands at (-3, -2), off the disc, so a line joined to the last stroke is
  // the one thing that could change `covered`.
  play->down({0, 0});
  EXPECT_EQ(covered, before) << "a new press does not join up with the last";
}

TEST_F(Scratching, TransparentCornersDoNotCountAndTheCoverComesOffAndBackAtOnce) {
  card->brush_scale = Vec2(8.6);  // Its core reaches the disc's edge, and not the corners.
  play->down({0, 0});
  play->up();
  EXPECT_LT(covered, 0.002F);

  card->fill_instantly();
  EXPECT_EQ(covered, 1);
  EXPECT_FALSE(shows_at({0, 0}));
  card->clear_instantly();
  EXPECT_EQ(covered, 0);
  EXPECT_TRUE(shows_at({1.8, 0}));
}

}  // namespace
}  // namespace pyxo
