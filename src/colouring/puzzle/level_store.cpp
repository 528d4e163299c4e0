/*
 * Turns the level files into one list per mode, keeps progress and coins in the save, and hands
 * the chosen level to the puzzle's scene. A mode's progress is a single number, the highest level
 * completed, from which the next level and the locks are worked out. `LoadGame` puts the level
 * into the per-launch `StoreState` before it asks for the scene, so that the scene can fetch it
 * through `LoadGameData`.
 */
#include "colouring/puzzle/level_store.h"

#include <limits>
#include <set>

#include "colouring/puzzle/scene_loading.h"
#include "engine/core/files.h"

namespace pyxo::colouring {
namespace {

struct StoreState {
  std::optional<LoadGameData> handed_over;
  Signal<int> coins_changed;
  /// The saved keys whose text has been reported.
  std::set<std::string, std::less<>> reported;
};

/// The start of a text from outside, in printable ASCII.
std::string printable(std::string_view text) {
  // The cut counts bytes: a text of 41 gives 40 and three dots, and a UTF-8 letter outside ASCII
  // shows as one question mark for each of its bytes.
  constexpr std::size_t kLongest = 40;
  std::string shown(text.substr(0, kLongest));
  for (char& letter : shown) {
    if (letter < ' ' || letter > '~') letter = '?';
  }
  return shown.size() < text.size() ? shown + "..." : shown;
}

std::string progress_key(GameMode mode) { return fmt::format("{}_Level_Complete", name_of(mode)); }

LoadGameData next_easy_level() { return {GameMode::Easy, ResourceManager::GetLevel(GameMode::Easy)}; }

}  // namespace

int PrefManager::GetInt(std::string_view key, int defVal) {
  const std::optional<Saved::Value> value = saved().find(key);
  if (const auto* text = value ? std::get_if<std::string>(&*value) : nullptr) {
    if (per_launch<StoreState>().reported.emplace(key).second) {
      log::warning(R"(the save holds the text "{}" under "{}", where a whole number belongs; it counts as {})",
                   printable(*text), key, defVal);
    }
  }
  return saved().get_int(key, defVal);
}

void ResourceManager::InitLevels() {
  std::optional<std::span<const int>> pictures;
  if (_pictureColours) pictures = *_pictureColours;
  // The position of a file is the value of its mode. A missing file still uses up its number, so
  // the files after it keep their modes.
  for (int mode = 0; const std::filesystem::path& file : _modeLvlAssets) {
    std::vector<Level>& levels = _modeAndLevels[static_cast<GameMode>(mode++)];
    if (const std::optional<std::string> text = read_file(assets_folder() / file)) {
      levels = LevelGroup::parse(*text, file.string(), pictures).levels;
    } else {
      log::error("{} is missing, so its mode has no levels; write it anew with build/levels", file.string());
    }
  }
}

const std::vector<Level>& ResourceManager::GetLevels(GameMode mode) {
  static const std::vector<Level> none;
  return Instance() && Instance()->_modeAndLevels.contains(mode) ? Instance()->_modeAndLevels.at(mode) : none;
}

Level ResourceManager::GetLevel(GameMode mode, int no) {
  // `HasLevel` checks the upper end only: number 0 would pass it and read index -1. With 30
  // levels, 30 reads index 29 and 31 gives a default `Level`.
  return no >= 1 && HasLevel(mode, no) ? GetLevels(mode)[no - 1] : Level{};
}

// Callers add 1 to the result, which would overflow at the largest int.
int ResourceManager::GetCompletedLevel(GameMode mode) {
  // Whatever the save holds, level 1 is open and the next level has a number.
  return std::clamp(PrefManager::GetInt(progress_key(mode)), 0, std::numeric_limits<int>::max() - 1);
}

void ResourceManager::CompleteLevel(GameMode mode, int lvl) {
  // With a record of 7, finishing level 12 opens everything up to 13, while finishing 7 again
  // writes nothing.
  if (lvl > GetCompletedLevel(mode)) PrefManager::SetInt(progress_key(mode), lvl);
}

void ResourceManager::set_Coins(int coins) {
  // Saved before the signal goes out, so that a listener calling `Coins` reads the new number.
  PrefManager::SetInt("Coins", coins);
  CoinsChanged().raise(coins);
}

Signal<int>& ResourceManager::CoinsChanged() { return per_launch<StoreState>().coins_changed; }

LoadGameData GameManagerColoing::LoadGameData() {
  // Reading does not use the level up, so loading the scene again gives the same one.
  return per_launch<StoreState>().handed_over.value_or(next_easy_level());
}

void GameManagerColoing::set_LoadGameData(colouring::LoadGameData data) {
  per_launch<StoreState>().handed_over = std::move(data);
}

void GameManagerColoing::LoadScene(std::string sceneName) { LoadSceneUtility::LoadScene(std::move(sceneName)); }

void GameManagerColoing::LoadGame(colouring::LoadGameData data, bool isSplash) {
  set_LoadGameData(std::move(data));
  isSplash ? load_scene(LoadSceneUtility::Gameplay) : LoadScene(LoadSceneUtility::Gameplay);
}

bool start_next_easy_level() {
  if (!ResourceManager::Instance()) return false;
  GameManagerColoing::LoadGame(next_easy_level(), true);
  return true;
}

}  // namespace pyxo::colouring
