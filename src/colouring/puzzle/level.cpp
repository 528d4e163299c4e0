#include "colouring/puzzle/level.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace pyxo::colouring {
namespace {

using Json = nlohmann::json;

Json::array_t list_in(const Json& record, const char* field) { return record.value(field, Json::array_t()); }

LevelColumn read_column(const Json& record) {
  LevelColumn column;
  for (const Json& id : list_in(record, "values")) {
    if (!id.is_number_unsigned() || id.get<std::size_t>() >= kLiquidColours.size()) {
      throw std::runtime_error("there is no colour with the id " + id.dump());
    }
    column.values.push_back(id);
  }
  if (std::ssize(column.values) > kBottleCapacity) throw std::runtime_error("a bottle is overfull");
  return column;
}

Level read_level(const Json& record, int position) {
  // Progress is recorded by number and looked up by position.
  if (record.value("no", Json()) != position) throw std::runtime_error("its \"no\" is not its position");
  Level level{position};
  for (const Json& column : list_in(record, "map")) level.map.push_back(read_column(column));
  return level;
}

}  // namespace

std::string_view name_of(GameMode mode) {
  constexpr std::string_view kNames[] = {"Easy", "Normal", "Hard"};
  return kNames[static_cast<int>(mode)];
}

std::vector<LiquidData> Level::GetLiquidDatas(const LevelColumn& column) {
  std::vector<LiquidData> runs;
  for (const int id : column) {
    if (runs.empty() || runs.back().groupId != id) runs.push_back({id});
    ++runs.back().value;
  }
  return runs;
}

std::vector<std::vector<LiquidData>> Level::LiquidDataMap() const {
  std::vector<std::vector<LiquidData>> bottles;
  std::ranges::transform(map, std::back_inserter(bottles), GetLiquidDatas);
  return bottles;
}

LevelGroup LevelGroup::parse(std::string_view text, std::string_view file) {
  Json::array_t records;
  try {
    records = list_in(Json::parse(text), "levels");
  } catch (const Json::exception& fault) {
    engine::log::error("{} is malformed, and none of its levels can be played: {}", file, fault.what());
  }

  LevelGroup group;
  for (const Json& record : records) {
    const int position = static_cast<int>(group.levels.size()) + 1;
    try {
      group.levels.push_back(read_level(record, position));
    } catch (const std::exception& fault) {
      engine::log::error("{}, level {}: {}", file, position, fault.what());
      group.levels.push_back({position});
    }
  }
  return group;
}

}  // namespace pyxo::colouring
