#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pyxo::colouring {

enum class GameMode { Easy, Normal, Hard };

inline constexpr std::array kGameModes{GameMode::Easy, GameMode::Normal, GameMode::Hard};
std::string_view name_of(GameMode mode);

/// The units that a bottle holds, which is also how many there are of each colour.
inline constexpr int kBottleCapacity = 4;
/// The liquids by colour id: pink, green, yellow, blue, purple, orange, red and brown. They differ in lightness as
/// well as in hue. The pictures have the same colours, in assets/art/puzzle/pictures/inks.svg.
inline constexpr std::array<std::uint32_t, 8> kLiquidColours{0xff94c8, 0x4ccb6c, 0xffe14d, 0x4db8ff,
                                                             0xa070f0, 0xff9526, 0xee3550, 0xa06a44};
/// The same, in words, for those who write levels.
inline constexpr std::array<std::string_view, 8> kLiquidNames{"pink",   "green",  "yellow", "blue",
                                                              "purple", "orange", "red",    "brown"};

/// A run of one colour in a bottle.
struct LiquidData {
  int groupId = 0;
  float value = 0;

  bool operator==(const LiquidData&) const = default;
};

/// A bottle's colour ids, one a unit, from the bottom up.
struct LevelColumn {
  std::vector<int> values;

  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }
};

/// The empty Level, number 0 without a map, stands for one that does not exist.
struct Level {
  int no = 0;
  std::vector<LevelColumn> map;

  static std::vector<LiquidData> GetLiquidDatas(const LevelColumn& column);
  std::vector<std::vector<LiquidData>> LiquidDataMap() const;
};

struct LevelGroup {
  std::vector<Level> levels;

  auto begin() const { return levels.begin(); }
  auto end() const { return levels.end(); }

  /// Faults are logged under the file's name, each with what to mend. A faulty level keeps its place and its
  /// number, and has no bottles. Given the number of colours of each picture, by level number from 1, a level must
  /// also have a picture, and every colour of it.
  static LevelGroup parse(std::string_view text, std::string_view file,
                          std::optional<std::span<const int>> pictures = std::nullopt);
};

/// What the levels of a mode are made by. Only tools/levels looks at it; the game reads the files that it writes.
struct LevelGenerator {
  struct Range {
    int minimum = 0;
    int maximum = 0;
  };

  Range _targetSwapRange;
  Range _targetGroupRange;
  Range _extraHolderRange;
  int _targetLevelCount = 0;
};

}  // namespace pyxo::colouring
