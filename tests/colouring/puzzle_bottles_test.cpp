/*
 * Plays the bottle puzzle from the layout of the bottles to the spray can that a finished one
 * turns into. A tap selects a bottle, a second tap pours or moves the selection, and a pour runs
 * over many frames, so the tests start it, wait for a state and then look. A full bottle of one
 * colour becomes a can about a second after its stream ends, and its region of the picture can
 * then be painted. The timed tests aim at that second and at the frames of the pour.
 */
#include "colouring/puzzle/spray.h"
#include "support/puzzle_fixture.h"

namespace pyxo::colouring {
namespace {

class Bottles : public PuzzleTest {
 protected:
  void wait_for_pour() {
    // Returns at once if no pour has begun, so begin_pour has to come first.
    play->wait_until([] { return !level().IsTransfer; }, "the pour's end");
  }

  void wait_for_stream(int from, bool flowing) {
    play->wait_until([&] { return bottle(from)._liquidLine->live() == flowing; }, "the stream", 2);
  }

  /// What a bottle's glass covers, in the units of the usual camera.
  static Rect glass_of(int index) {
    const Rect outline{{-0.75, -0.3}, {0.75, 4.35}};  // Its corners are rounded, and the neck is narrower.
    const Rect world = transformed(bottle(index).object().world_matrix(), outline);
    // More bottles need a wider camera, which shows them smaller. Dividing by the zoom undoes
    // this: at twice the usual half height, a corner at x = 4 appears where x = 2 usually does.
    const float zoom = main_camera().half_height / Camera::kUsualHalfHeight;
    return {world.min / zoom, world.max / zoom};
  }
};

TEST_F(Bottles, TheLayoutHasOneRowOrTwo) {
  start(GameMode::Easy, 1);
  level()._minXDistanceBetweenHolders = 1;
  float width = 0;
  // The bottles are centred on x = 0, and the width is one distance more than a row holds: 3
  // bottles at distance 1 give 4.
  EXPECT_THAT(level().PositionsForHolders(3, width), ElementsAre(Near({-1, -1}), Near({0, -1}), Near({1, -1})));
  EXPECT_EQ(width, 4);
  EXPECT_THAT(level().PositionsForHolders(6, width).back(), Near({2.5, -1}));
  EXPECT_FLOAT_EQ(LevelManager::camera_size_for(width), 3.51F);
  // Seven no longer fit in one row and split into four above and three below, so index 3 ends the
  // upper row and index 4 starts the lower one. The width follows the longer row: 4 + 1 = 5.
  const std::vector<Vec2> seven = level().PositionsForHolders(7, width);
  EXPECT_EQ(width, 5);
  EXPECT_THAT(seven[3], Near({1.5, -0.531}));
  EXPECT_THAT(seven[4], Near({-1, -1.469}));
}

TEST_F(Bottles, AtEveryCountTheyKeepToTheirRoomAndTheirShapeEvenWhilePouring) {
  const Rect room{{-5.333, -3}, {1.32, 2.1}};  // Left of the easel, and below the controls.
  for (int count = 3; count <= 14; ++count) {
    const int top = count > LevelManager::kLongestRow ? (count + 1) / 2 : count;
    // Pours at the ends of the rows and from row to row, where a leaning bottle reaches furthest.
    // With 7 bottles, top is 4 and the pairs are 0 to 1, 3 to 2, 3 to 6 and 4 to 0. In a single
    // row the last two pairs name one bottle twice and are skipped.
    for (const auto& [from, to] : {std::pair{0, 1}, {top - 1, top - 2}, {top - 1, count - 1}, {top % count, 0}}) {
      if (from == to) continue;
      SCOPED_TRACE(fmt::format("{} bottles, {} into {}", count, from, to));
      start(std::vector<LevelColumn>(count, {{0}}));
      for (int other = 1; other < count; ++other) EXPECT_FALSE(glass_of(0).overlaps(glass_of(other)));
      begin_pour(from, to);
      for (; level().IsTransfer; play->step()) {
        // Cutting the glass to the room changes nothing only if it lies wholly inside.
        ASSERT_EQ(glass_of(from).cut_to(room), glass_of(from)) << glass_of(from).min << glass_of(from).max;
        // The two axes must keep the same length, or the bottle would look stretched while it
        // turns.
        const Mat4& matrix = bottle(from).object().world_matrix();
        ASSERT_NEAR(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])), 1e-3);
      }
    }
  }
}

TEST_F(Bottles, ATapLiftsPutsBackOrMovesTheSelection) {
  // Columns are listed from the bottom up, so the top colours are 1, 0 and 1, and the last bottle
  // is empty. The third holds four units, which is all that fits.
  start({{{0, 1}}, {{1, 0}}, {{0, 1, 1, 1}}, {}});
  const auto lifted_after_tapping = [this](int index) {
    play->tap(path_of(index));
    // Gives the lift time to finish, because the positions are compared with its end points.
    play->wait(0.2);
    std::vector<int> lifted;
    for (int i = 0; i < 4; ++i) {
      EXPECT_THAT(bottle(i).object().world_position() - bottle(i).OriginalPoint,
                  Near({0, bottle(i).IsPending ? 0.5 : 0}));
      EXPECT_EQ(bottle(i)._content->parent().first_below<SpriteRenderer>().layer(),
                bottle(i).IsPending ? "BottlesFront" : "Bottles");
      if (bottle(i).IsPending) lifted.push_back(i);
    }
    return lifted;
  };
  EXPECT_THAT(lifted_after_tapping(3), IsEmpty()) << "it is empty";
  EXPECT_THAT(lifted_after_tapping(1), ElementsAre(1));
  EXPECT_THAT(lifted_after_tapping(0), ElementsAre(0)) << "the colours differ";
  EXPECT_THAT(lifted_after_tapping(2), ElementsAre(2)) << "it is full";
  // Lifting a bottle that is already lifted is an error, and the failed call leaves it as it was:
  // the next tap still puts it back.
  EXPECT_THROW(bottle(2).StartPending(), InvalidOperation);
  EXPECT_THAT(lifted_after_tapping(2), IsEmpty());
}

TEST_F(Bottles, APourMovesWhatFitsAndTakesNoTapsMeanwhile) {
  start({{{1, 0, 0, 0}}, {{1, 0}}, {}});
  // The first pour moves two of three units, since only two fit. The second moves all three into
  // the empty bottle, and the third brings two back. The angle is negative towards the right and
  // positive towards the left.
  for (const auto& [from, to, angle] : {std::tuple{0, 1, -82}, {1, 2, -82}, {2, 0, 82}}) {
    begin_pour(from, to);
    wait_for_stream(from, true);
    const Object& stream = bottle(from)._liquidLine->object();
    EXPECT_EQ(bottle(from).object().rotation().z, angle);
    EXPECT_THAT(stream.world_position(), Near(Vec2(bottle(to).object().to_world({0, 5}))));
    EXPECT_THAT(stream.to_world({0, -1}), Near(Vec2(bottle(to).OriginalPoint))) << "it falls straight to the bottom";
    EXPECT_TRUE(bottle(from)._audio->playing());
    // A tap on the target in mid-pour must be dropped and not saved up, so the target may not be
    // lifted once the pour ends.
    play->down(bottle(to).object().to_world({0, 1}));
    play->up();
    wait_for_pour();
    EXPECT_FALSE(bottle(to).IsPending);
    EXPECT_THAT(bottle(from).object().world_position(), Near(bottle(from).OriginalPoint));
  }
  EXPECT_THAT(liquids_in(0), ElementsAre(LiquidData{1, 1}, LiquidData{0, 3}));
  EXPECT_THAT(liquids_in(1), ElementsAre(LiquidData{1, 1}));
  EXPECT_THAT(liquids_in(2), ElementsAre(LiquidData{0, 1}));
  // A liquid sits on the one below it, so its height equals that one's size.
  EXPECT_THAT(bottle(0).TopLiquid()->object().position(), Near({0, bottle(0).Liquids()[0]->Size()}));

  // Sets amounts in between, as they occur while a bottle fills: 3.5 of the 4 units already counts
  // as full.
  for (const auto& [units, capped, full] : {std::tuple{0.5, false, false}, {2.5, true, false}, {3.5, true, true}}) {
    bottle(1).TopLiquid()->set_Value(static_cast<float>(units));
    EXPECT_EQ(bottle(1).TopLiquid()->_bottomRenderer->live(), capped);
    EXPECT_EQ(bottle(1).IsFull(), full);
  }
}

TEST_F(Bottles, WhileOneLeansItsLiquidsLieLevelAndUprightTheyDrawThemselvesAgain) {
  // Asks which of two colours is closer, so shading on the liquid does not matter.
  const auto nearer = [](Color seen, std::uint32_t one, std::uint32_t other) {
    return glm::distance(Vec3(seen), Vec3(rgb(one))) < glm::distance(Vec3(seen), Vec3(rgb(other)));
  };
  // A unit of green below three of pink. Leaning, the green lies along the lower wall all the way to the shoulder,
  // and the pink above it reaches down to the foot.
  start({{{1, 0, 0, 0}}, {}, {{1, 0, 0, 0}}});
  // The first pour leans to the right and the second to the left, and wall is the side that is
  // then the lower one.
  for (const auto& [from, to, wall] : {std::tuple{0, 1, 1.F}, {2, 1, -1.F}}) {
    begin_pour(from, to);
    while (bottle(from).object().rotation().z == 0) play->step();
    EXPECT_FALSE(bottle(from).TopLiquid()->Renderer().live()) << "from the first frame that it leans";
    wait_for_stream(from, true);
    const Bitmap shot = screenshot();
    const Object& source = bottle(from).object();
    EXPECT_TRUE(nearer(colour_at(shot, source.to_world({wall * 0.5F, 2.8})), kLiquidColours[1], kLiquidColours[0]));
    // The spot near the foot reads pink while the bottle leans and green once it is upright again,
    // so it tells the two ways of drawing apart.
    EXPECT_TRUE(nearer(colour_at(shot, source.to_world({0, 0.45})), kLiquidColours[0], kLiquidColours[1]));
    EXPECT_FALSE(bottle(from).TopLiquid()->Renderer().live());
    wait_for_pour();
    EXPECT_TRUE(bottle(from).TopLiquid()->Renderer().live());
    EXPECT_TRUE(nearer(colour_at(screenshot(), source.to_world({0, 0.45})), kLiquidColours[1], kLiquidColours[0]));
  }
}

TEST_F(Bottles, AFinishedOneBecomesACanWhoseRegionBlinksAndThenTakesPaint) {
  start({{{0}}, {{0, 0, 0}}});
  begin_pour(0, 1);
  wait_for_stream(0, true);
  // The end of the stream is the zero point for the times below.
  wait_for_stream(0, false);
  EXPECT_EQ(count_of("log", "Xong 1 chai"), 1);
  ColorPercentage& region = level().pic->region_of(0);
  // The waits add up, so the states are those at 0.95, 1.05, 1.55 and 2.05 seconds. The can and
  // the first blink come between the first two, and checkStart is set only after the blinking.
  const auto state_after = [&](double seconds) {
    play->wait(seconds);
    return std::tuple(bottle(1)._spray->active(), !region.manager->bounds().empty(), region.checkStart);
  };
  EXPECT_EQ(state_after(0.95), std::tuple(false, false, false));
  EXPECT_EQ(state_after(0.1), std::tuple(true, true, false));
  EXPECT_EQ(state_after(0.5), std::tuple(true, false, false));
  EXPECT_EQ(state_after(0.5), std::tuple(true, false, true));
  EXPECT_FALSE(Player::can_press(path_of(1)));

  play->grab(path_of(1) + "/Drag");
  play->glide({3, 1}, 12);
  EXPECT_THAT(bottle(1)._sprayInput->world_position(), Near({3, 1})) << "the paint lands under the finger";
  play->up();
  play->wait(0.2);
  // The can is still on its way back 0.2 seconds after it was let go, so this press has to follow
  // its current place and not its resting one.
  play->down(bottle(1)._drag->to_world({0, 2}));
  EXPECT_TRUE(find("GamePlaySound").sound().playing() && bottle(1)._drag->get<Drag>().held()) << "caught on its way";
  // The value is the share still to be painted. At 0.102 the region is open and its gauge shows
  // just that; at 0.098 it is done, and the can goes home, falls silent and can no longer be
  // dragged.
  region.Percentage(0.102F);
  EXPECT_FALSE(region.isCompleted);
  EXPECT_THAT(region.bottleColor->scale(), Near({1, 0.102}));
  region.Percentage(0.098F);
  play->wait(3);
  EXPECT_THAT(bottle(1)._drag->position(), Near({0, 0}));
  EXPECT_FALSE(Player::can_press(path_of(1) + "/Drag") || find("GamePlaySoundLoop").sound().playing());
  EXPECT_EQ(bottle(1)._sprayColorInside->renderer().color.a, 0.5F);
  EXPECT_EQ(level().CurrentState, LevelManager::State::Playing) << "the other region is still to do";
}

TEST_F(Bottles, OneThatIsLiftedOrPouredOnJustBeforeItBecomesACanStillEndsAsOneCanOnTheTable) {
  for (const bool poured_on : {false, true}) {
    start({{{0}}, {{0, 0, 0}}, {}});
    begin_pour(0, 1);
    wait_for_pour();
    // Calls the level directly to get in before the bottle changes. The first click lifts it; a
    // second one on the empty bottle pours everything over, so the can must then appear there.
    level().OnClickHolder(bottle(1));
    if (poured_on) level().OnClickHolder(bottle(2));
    play->wait(5);
    const int can = poured_on ? 2 : 1;
    // Exactly one can may come of it, whichever bottle was due to change first.
    ASSERT_EQ(live_components<Drag>().size(), 1);
    play->drag(path_of(can) + "/Drag", {0, 1});
    play->wait(0.6);
    EXPECT_THAT(bottle(can)._drag->world_position(), Near(bottle(can).OriginalPoint));
  }
}

TEST_F(Bottles, TheHissEndsWithTheScene) {
  start(GameMode::Easy, 1);
  sort();
  play->grab("Drag");
  play->step(2);
  // Makes sure that the loop is running, or the silence after the change of scene would prove
  // nothing.
  ASSERT_TRUE(find("GamePlaySoundLoop").sound().playing());
  enter("Gameplay");
  EXPECT_FALSE(find("GamePlaySoundLoop").sound().playing());
}

}  // namespace
}  // namespace pyxo::colouring
