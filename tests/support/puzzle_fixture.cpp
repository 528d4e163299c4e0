/*
 * Plays the colour-sort puzzle for the tests. A level is stored first and the puzzle scene loaded
 * after it, then bottles are poured in the solver's order and the finished cans swept over the
 * picture. Pours and sprays go through the pointer, as a player's would.
 */
#include "support/puzzle_fixture.h"

#include "colouring/puzzle/spray.h"
#include "levels/solver.h"
#include "playtest/inspection.h"

namespace pyxo::colouring {

void PuzzleTest::start(GameMode mode, int no) {
  if (!play) enter("Gameplay");
  GameManagerColoing::set_LoadGameData({mode, ResourceManager::GetLevel(mode, no)});
  enter("ColoingGame");
}

void PuzzleTest::start(std::vector<LevelColumn> map, int no) {
  if (!play) launch();
  GameManagerColoing::set_LoadGameData({GameMode::Easy, {no, std::move(map)}});
  enter("ColoingGame");
}

std::vector<LiquidData> PuzzleTest::liquids_in(int index) {
  std::vector<LiquidData> liquids;
  for (const Handle<Liquid>& liquid : bottle(index).Liquids()) liquids.push_back({liquid->GroupId(), liquid->Value()});
  return liquids;
}

std::string PuzzleTest::path_of(int index) { return playtest::unique_path(bottle(index).object()); }

void PuzzleTest::begin_pour(int from, int to) {
  play->tap(path_of(from));
  play->grab(path_of(to));
  play->up();
}

void PuzzleTest::hurry(double seconds) {
  // Measured on the game clock, and may overrun by up to one frame.
  for (const double end = game_clock().time + seconds; game_clock().time < end;)
    play->game().step(Clock::kLongestFrame);
}

void PuzzleTest::sort() {
  // A level without a solution gives an empty list, so nothing is poured.
  const std::vector<levels::Pour> pours = levels::solve(level().Level).value_or(std::vector<levels::Pour>());
  for (const levels::Pour& pour : pours) {
    begin_pour(pour.from, pour.to);
    hurry(2.2);
  }
  hurry(2);
}

void PuzzleTest::spray_with(int index) {
  constexpr float kReach = 1.6F;
  const Object& picture = level().pic->object();
  play->grab(path_of(index) + "/Drag");
  for (int row = 0; row <= 5; ++row) {
    // Rows run from 1.6 down to -1.6 in steps of 0.64, starting on alternate sides, so the can
    // zigzags.
    const Vec2 start{row % 2 == 0 ? -kReach : kReach, kReach * (1 - row / 2.5)};
    play->glide(picture.to_world(start), row == 0 ? 12 : 1);
    play->glide(picture.to_world(start * Vec2(-1, 1)), 3);
  }
  play->up();
}

void PuzzleTest::spray_all() {
  for (int index = 0; index < level().holderParent->child_count(); ++index) {
    // An empty bottle has no can to grab.
    if (bottle(index).TopLiquid()) spray_with(index);
  }
}

void PuzzleTest::await_level(GameMode mode, int no) {
  // Waits for a new visit first, since the puzzle may already be the current scene and its name
  // alone would match at once.
  play->wait_until([visit = scenes().visit()] { return scenes().visit() != visit; }, "the next scene");
  play->until("ColoingGame");
  EXPECT_EQ(level().GameMode, mode);
  EXPECT_EQ(level().levelNum, no);
}

}  // namespace pyxo::colouring
