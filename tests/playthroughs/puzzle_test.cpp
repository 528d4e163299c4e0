/*
 * Plays the colouring puzzle through its buttons in one long session: unlock, win, hint, skip, win
 * again, switch to a hard level, leave, relaunch. Each step starts from the screen the last one
 * reached, and the checks at the end read what the save kept.
 */
#include "support/puzzle_fixture.h"

namespace pyxo::colouring {
namespace {

using PuzzlePlaythrough = PuzzleTest;

TEST_F(PuzzlePlaythrough, FromTheHubToAHardLevelAndOnAfterARestart) {
  const auto win_and_continue = [this] {
    sort();
    spray_all();
    play->tap("Continue_Button");
  };
  launch_to_main_menu();
  play->tap("Play_Button");
  play->tap("ColoringPuzzle/Lock");
  play->tap("ColoringPuzzle");
  play->until("ColoingGame");
  EXPECT_EQ(text_of("Level"), " LEVEL 1");
  win_and_continue();
  await_level(GameMode::Easy, 2);

  play->tap("Hint_Button");
  EXPECT_EQ(find("RefPic2").child(0).renderer().sprite->path, "Puzzle/Picture2/Reference");
  play->tap("ReferencePanel/Card/Close");
  for (int next = 3; next <= 8; ++next) {
    play->tap("Skip_Button");
    play->tap("Yes_Button");
    await_level(GameMode::Easy, next);
  }
  // Guards the win that follows: level 8 must have more holders than the longest row takes, or
  // that larger layout would go unplayed.
  ASSERT_GT(level()._holders.size(), LevelManager::kLongestRow);
  win_and_continue();
  await_level(GameMode::Easy, 9);

  play->tap("Menu_Button");
  play->tap("Levels_Button");
  play->until("Gameplay");
  play->tap("Play_Button");
  play->tap("Hard_Button");
  play->tap("Level1");
  await_level(GameMode::Hard, 1);
  win_and_continue();
  await_level(GameMode::Hard, 2);
  play->tap("Home_Button");
  play->until("Pyxo_Makeup_Hub");

  launch_to_main_menu();
  play->tap("Play_Button");
  play->tap("ColoringPuzzle");
  play->until("ColoingGame");
  // Easy progress is kept apart from hard: the label returns to 9, which was reached before the
  // hard level was won.
  EXPECT_EQ(text_of("Level"), " LEVEL 9");
  EXPECT_EQ(text_of("Hints"), "2");
  EXPECT_EQ(saved().get_int("Hard_Level_Complete"), 1);
  EXPECT_FALSE(saved().has("Normal_Level_Complete"));
}

}  // namespace
}  // namespace pyxo::colouring
