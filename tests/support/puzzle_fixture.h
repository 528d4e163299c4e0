#pragma once

#include "colouring/puzzle/level_manager.h"
#include "support/fixture.h"

namespace pyxo::colouring {

/// Plays the colour-sort puzzle, by pointer. Bottles are counted from 0 in the order of the level's map.
class PuzzleTest : public GameTest {
 protected:
  /// Loads the puzzle with a shipped level, or with these bottles under the picture of that level.
  void start(GameMode mode, int no);
  void start(std::vector<LevelColumn> map, int no = 1);

  static LevelManager& level() { return *LevelManager::Instance(); }
  static Holder& bottle(int index) { return level().holderParent->child(index).get<Holder>(); }
  static std::vector<LiquidData> liquids_in(int index);
  static std::string path_of(int index);
  static std::string text_of(std::string_view label) { return find(label).get<Label>().text; }

  /// Returns as the pour begins.
  void begin_pour(int from, int to);
  /// Pours until every colour is a can that is ready to spray.
  void sort();
  /// Grabs the can that a bottle has become, and sweeps the whole picture with it.
  void spray_with(int index);
  void spray_all();
  /// Waits for the level that the loading screen brings.
  void await_level(GameMode mode, int no);

 private:
  /// In long frames, since the tests pour more than a thousand times.
  void hurry(double seconds);
};

}  // namespace pyxo::colouring
