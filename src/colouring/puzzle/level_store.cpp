#include "colouring/puzzle/level_store.h"

#include <limits>

#include "colouring/puzzle/scene_loading.h"
#include "engine/core/files.h"

namespace pyxo::colouring {
namespace {

struct StoreState {
  std::optional<LoadGameData> handed_over;
  Signal<int> coins_changed;
};

std::string progress_key(GameMode mode) { return fmt::format("{}_Level_Complete", name_of(mode)); }

LoadGameData next_easy_level() { return {GameMode::Easy, ResourceManager::GetLevel(GameMode::Easy)}; }

}  // namespace

void ResourceManager::InitLevels() {
  for (int mode = 0; const std::filesystem::path& file : _modeLvlAssets) {
    const std::string text = read_file(assets_folder() / file).value_or("");
    _modeAndLevels[static_cast<GameMode>(mode++)] = LevelGroup::parse(text, file.string()).levels;
  }
}

const std::vector<Level>& ResourceManager::GetLevels(GameMode mode) {
  static const std::vector<Level> none;
  return Instance() && Instance()->_modeAndLevels.contains(mode) ? Instance()->_modeAndLevels.at(mode) : none;
}

Level ResourceManager::GetLevel(GameMode mode, int no) {
  return no >= 1 && HasLevel(mode, no) ? GetLevels(mode)[no - 1] : Level{};
}

int ResourceManager::GetCompletedLevel(GameMode mode) {
  // Whatever the save holds, level 1 is open and the next level has a number.
  return std::clamp(PrefManager::GetInt(progress_key(mode)), 0, std::numeric_limits<int>::max() - 1);
}

void ResourceManager::CompleteLevel(GameMode mode, int lvl) {
  if (lvl > GetCompletedLevel(mode)) PrefManager::SetInt(progress_key(mode), lvl);
}

void ResourceManager::set_Coins(int coins) {
  PrefManager::SetInt("Coins", coins);
  CoinsChanged().raise(coins);
}

Signal<int>& ResourceManager::CoinsChanged() { return per_launch<StoreState>().coins_changed; }

LoadGameData GameManagerColoing::LoadGameData() {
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
