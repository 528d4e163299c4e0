/*
 * Level files are turned into checked levels, and a level's columns into the runs of colour that
 * fill the bottles. parse reads the whole text as JSON, then each record on its own. The checks
 * report by throwing a Fault, which parse catches at two depths: a broken file yields an empty
 * group, a broken record only an empty level. The order of the checks matters, since later ones
 * index arrays with numbers that earlier ones have limited.
 */
#include "colouring/puzzle/level.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace pyxo::colouring {
namespace {

using Json = nlohmann::json;

/// What is wrong with a level or a file, said so that whoever reads it knows what to mend.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fault(fmt::format_string<Args...> format, Args&&... args) {
  throw Fault(fmt::format(format, std::forward<Args>(args)...));
}

/// Short enough for a message, and plain ASCII, so that it can be cut anywhere.
std::string shown(const Json& value) {
  std::string text = value.dump(-1, ' ', true);
  return text.size() <= 40 ? text : text.substr(0, 37) + "...";
}

/// A field that may be absent; present, it has to be a list.
const Json& list_in(const Json& record, const char* field, std::string_view of) {
  // Static, because a reference to it is returned.
  static const Json none = Json::array();
  const auto found = record.find(field);
  if (found == record.end()) return none;
  if (!found->is_array()) fault(R"("{}" holds {}, where a list of {} belongs)", field, shown(*found), of);
  return *found;
}

LevelColumn read_column(const Json& record, int bottle) {
  if (!record.is_object()) fault(R"(bottle {} is {}, where an object with "values" belongs)", bottle, shown(record));
  LevelColumn column;
  for (const Json& id : list_in(record, "values", "colour ids")) {
    // The type is tested first, so 2.0 and text are refused. Reading 64 bits keeps an id such as
    // 4294967296 from wrapping to 0 and passing.
    if (!id.is_number_integer() || id.get<std::int64_t>() < 0 || id.get<std::int64_t>() >= std::ssize(kLiquidColours)) {
      fault("bottle {} holds {}, which is no colour id; the ids are the whole numbers 0 to {}", bottle, shown(id),
            kLiquidColours.size() - 1);
    }
    column.values.push_back(id.get<int>());
  }
  if (std::ssize(column.values) > kBottleCapacity) {
    fault("bottle {} holds {} units, and a bottle holds at most {}", bottle, column.values.size(), kBottleCapacity);
  }
  return column;
}

/// Each colour fills one bottle, and the ids of a level with n colours are 0 to n - 1.
void check_colours(const Level& level) {
  if (level.map.empty()) fault("it has no bottles");
  std::array<int, kLiquidColours.size()> units{};
  for (const LevelColumn& column : level.map) {
    for (const int id : column) ++units[id];
  }
  // Searching from the back finds the highest id in use, and its distance to rend is that id plus
  // one. With units of 4, 0, 4 and then zeros, three ids are checked, so the gap at id 1 is
  // reported.
  const auto last = std::ranges::find_if(units.rbegin(), units.rend(), [](int count) { return count > 0; });
  if (last == units.rend()) fault("all its bottles are empty");
  for (int id = 0; id < units.rend() - last; ++id) {
    if (units[id] != kBottleCapacity) {
      fault("it has {} unit{} of the colour {} ({}), and each of its colours needs {}", units[id],
            units[id] == 1 ? "" : "s", id, kLiquidNames[id], kBottleCapacity);
    }
  }
}

// The highest id plus one is the number of colours only because check_colours has ruled out gaps
// before.
int colours_of(const Level& level) {
  int colours = 0;
  for (const LevelColumn& column : level.map) {
    for (const int id : column) colours = std::max(colours, id + 1);
  }
  return colours;
}

void check_picture(const Level& level, std::span<const int> pictures) {
  if (level.no > std::ssize(pictures)) {
    fault("there is no picture for it, only for the levels 1 to {}; draw one (see docs/levels.md), or remove the level",
          pictures.size());
  }
  // Level numbers start at 1, and the test above keeps the index within the list.
  const int wanted = pictures[level.no - 1];
  if (const int colours = colours_of(level); colours != wanted) {
    fault("it has {} colours, but its picture has {}; give it {} units of each of the colour ids 0 to {}", colours,
          wanted, kBottleCapacity, wanted - 1);
  }
}

Level read_level(const Json& record, int position, std::optional<std::span<const int>> pictures) {
  if (!record.is_object()) fault(R"(it is {}, where an object with "no" and "map" belongs)", shown(record));
  // Progress is recorded by number and looked up by position.
  const auto no = record.find("no");
  if (no == record.end()) fault(R"(it has no "no"; give it "no": {})", position);
  if (*no != position) {
    fault(R"(its "no" is {}, but it is level {} of the list; number the levels 1, 2, 3 and on, in order)", shown(*no),
          position);
  }
  Level level{position};
  for (int bottle = 1; const Json& column : list_in(record, "map", "bottles")) {
    level.map.push_back(read_column(column, bottle++));
  }
  check_colours(level);
  if (pictures) check_picture(level, *pictures);
  return level;
}

}  // namespace

std::string_view name_of(GameMode mode) {
  // These stand in the order of the enumerators, whose values are the indices.
  constexpr std::string_view kNames[] = {"Easy", "Normal", "Hard"};
  return kNames[static_cast<int>(mode)];
}

std::vector<LiquidData> Level::GetLiquidDatas(const LevelColumn& column) {
  std::vector<LiquidData> runs;
  for (const int id : column) {
    // A new run starts at 0 and the next line counts the unit, so 2, 2, 0, 2 becomes two units of
    // 2, one of 0 and one of 2. Equal colours that are not neighbours stay apart.
    if (runs.empty() || runs.back().groupId != id) runs.push_back({id});
    ++runs.back().value;
  }
  return runs;
}

// An empty bottle keeps its place as an empty list, so LoadLevel can pair the results with
// positions by index.
std::vector<std::vector<LiquidData>> Level::LiquidDataMap() const {
  std::vector<std::vector<LiquidData>> bottles;
  std::ranges::transform(map, std::back_inserter(bottles), GetLiquidDatas);
  return bottles;
}

LevelGroup LevelGroup::parse(std::string_view text, std::string_view file,
                             std::optional<std::span<const int>> pictures) {
  const Json* records = nullptr;
  // Declared outside the try block, because records points into it and is read after the block.
  Json whole;
  try {
    whole = Json::parse(text);
    if (!whole.is_object()) fault(R"(it holds {}, where an object with a list "levels" belongs)", shown(whole));
    records = &list_in(whole, "levels", "levels");
  } catch (const std::exception& failure) {
    engine::log::error("{} cannot be read, so none of its levels can be played: {}", file, failure.what());
    return {};
  }

  LevelGroup group;
  for (const Json& record : *records) {
    // Each record adds exactly one level, good or bad, so the size gives the position.
    const int position = static_cast<int>(group.levels.size()) + 1;
    try {
      group.levels.push_back(read_level(record, position, pictures));
    } catch (const std::exception& failure) {
      engine::log::error("{}, level {}: {}. Until then, choosing it opens the menu.", file, position, failure.what());
      // The map stays empty, which is what sends LevelManager::on_create to the menu.
      group.levels.push_back({position});
    }
  }
  return group;
}

}  // namespace pyxo::colouring
