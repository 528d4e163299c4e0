// Writes the colour-sort puzzle's level files: for each mode, one level for each picture. See docs/levels.md.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "levels/solver.h"

namespace pyxo::levels {
namespace {

namespace fs = std::filesystem;
using colouring::GameMode;
using colouring::kBottleCapacity;
using colouring::Level;
using colouring::LevelColumn;
using colouring::LevelGenerator;

/// Swaps and spare bottles go from their minimum to their maximum as the colours do.
LevelGenerator settings_for(GameMode mode, int pictures) {
  // The mode's number picks the row in both tables, so the rows must keep the order of GameMode's
  // values.
  constexpr LevelGenerator::Range kSwaps[] = {{1, 7}, {2, 11}, {3, 16}};
  constexpr LevelGenerator::Range kSpares[] = {{2, 3}, {2, 2}, {1, 1}};
  const int row = static_cast<int>(mode);
  return {kSwaps[row], {2, colouring::kLiquidColours.size()}, kSpares[row], pictures};
}

// Finds how far `colours` lies along `groups` and takes the same place in `range`, rounded to a
// whole number. With groups of 2 to 10, 6 colours are halfway: 1 to 7 gives 4, and 2 to 3 gives
// 2.5, which rounds to 3. `groups` must span more than one value, since its width is the divisor.
int scaled(LevelGenerator::Range range, int colours, LevelGenerator::Range groups) {
  const double part = static_cast<double>(colours - groups.minimum) / (groups.maximum - groups.minimum);
  return static_cast<int>(std::lround(std::lerp(range.minimum, range.maximum, part)));
}

/// Sorted bottles after that many swaps of two units. Each makes more layers, as long as that can be done.
std::vector<LevelColumn> mixed(int colours, int swaps, engine::Random& random) {
  // Bounds the search once hardly any swap can add layers; the bottles then come back with fewer
  // swaps than asked for.
  constexpr int kMostTries = 1000;
  std::vector<LevelColumn> bottles(colours);
  for (int id = 0; id < colours; ++id) bottles[id].values.assign(kBottleCapacity, id);
  const auto any_unit = [&]() -> int& {
    LevelColumn& bottle = bottles[random.whole(0, colours)];
    return bottle.values[random.whole(0, kBottleCapacity)];
  };
  for (int tries = 0; swaps > 0 && tries < kMostTries; ++tries) {
    const int before = layers_in(bottles);
    int& one = any_unit();
    int& other = any_unit();
    std::swap(one, other);
    // With bottles of four, 0000 and 1111 can become 0100 and 1011, so 2 layers turn into 6. Two
    // units of one colour, or one unit drawn twice, add nothing and cost only a try.
    if (layers_in(bottles) > before) {
      --swaps;
    } else {
      std::swap(one, other);
    }
  }
  return bottles;
}

/// The same for the same mode and number, whatever other levels there are.
Level make_level(GameMode mode, int no, int colours, const LevelGenerator& settings) {
  const LevelGenerator::Range groups = settings._targetGroupRange;
  if (colours < groups.minimum || colours > groups.maximum) {
    throw std::runtime_error(fmt::format("picture {} needs {} to {} colours", no, groups.minimum, groups.maximum));
  }
  // Number 7 gets seed 1007 in mode 0 and 2007 in mode 1, and the modes share no seed up to 1000
  // pictures. The generator stands outside the loop, so that a retry draws on instead of repeating
  // the rejected level.
  engine::Random random(1000 * (static_cast<int>(mode) + 1) + no);
  while (true) {
    Level level{no, mixed(colours, scaled(settings._targetSwapRange, colours, groups), random)};
    level.map.resize(colours + scaled(settings._extraHolderRange, colours, groups));
    // The quick test comes first and spares a search. The empty spare bottles do not count as
    // finished.
    if (std::ranges::none_of(level.map, finished) && solve(level)) return level;
  }
}

std::string as_json(const Level& level) {
  std::vector<std::string> columns;
  for (const LevelColumn& column : level.map) {
    columns.push_back(fmt::format(R"({{"values": [{}]}})", fmt::join(column, ", ")));
  }
  return fmt::format(R"(  {{"no": {}, "map": [{}]}})", level.no, fmt::join(columns, ", "));
}

void write_levels(const fs::path& assets) {
  const auto catalogue = nlohmann::json::parse(std::ifstream(assets / "sprites" / "puzzle_pictures.json"));
  const nlohmann::json& pictures = catalogue.at("tables").at("puzzle_pictures");
  for (const GameMode mode : colouring::kGameModes) {
    const LevelGenerator settings = settings_for(mode, static_cast<int>(pictures.size()));
    std::vector<std::string> lines;
    std::vector<std::size_t> pours;
    for (int no = 1; no <= settings._targetLevelCount; ++no) {
      const Level level = make_level(mode, no, pictures[no - 1].at("inks"), settings);
      lines.push_back(as_json(level));
      pours.push_back(solve(level).value_or(std::vector<Pour>()).size());
    }
    const fs::path file = assets / "levels" / (engine::lower_case(name_of(mode)) + ".json");
    // Opening empties the file, so it waits until the mode's levels are made: a picture that is
    // turned down leaves the mode's old file in place.
    std::ofstream out(file);
    out << fmt::format("{{\"levels\": [\n{}\n]}}\n", fmt::join(lines, ",\n"));
    // The flush makes a failed write show here, and a failed open shows as well.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
    fmt::print("{}: solved in {} pours\n", file.filename().string(), fmt::join(pours, " "));
  }
}

}  // namespace
}  // namespace pyxo::levels

int main(int argc, char** argv) {
  CLI::App app{"Makes the colour-sort puzzle's levels"};
  std::string assets = PYXO_SOURCE_ASSETS;
  app.add_option("--assets", assets, "The folder that holds sprites/ and levels/");
  CLI11_PARSE(app, argc, argv);
  try {
    pyxo::levels::write_levels(assets);
  } catch (const std::exception& fault) {
    fmt::print(stderr, "levels: {}\n", fault.what());
    return 1;
  }
}
