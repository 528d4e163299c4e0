#pragma once

#include <filesystem>
#include <map>

#include "colouring/puzzle/level.h"
#include "colouring/puzzle/singleton.h"

namespace pyxo::colouring {

struct PrefManager {
  /// A key that holds text gives `defVal`, and says so once.
  static int GetInt(std::string_view key, int defVal = 0);
  static void SetInt(const std::string& key, int val) { saved().set(key, val); }
  static std::string GetString(std::string_view key, std::string def = {}) {
    return saved().get_string(key, std::move(def));
  }
  static void SetString(const std::string& key, std::string val) { saved().set(key, std::move(val)); }
  static bool GetBool(std::string_view key, bool def = false) { return GetInt(key, def ? 1 : 0) == 1; }
  static void SetBool(const std::string& key, bool val) { SetInt(key, val ? 1 : 0); }
  static bool HasKey(std::string_view key) { return saved().has(key); }
  /// Deletes the whole save, that of every mode.
  static void Clear() { saved().clear(); }
};

/// The level store: it reads the level files once, and answers every question about levels and progress. While
/// there is none, no mode has any levels.
class ResourceManager : public Singleton<ResourceManager> {
 public:
  /// The level files in the order of `GameMode`, below the assets' folder.
  std::vector<std::filesystem::path> _modeLvlAssets;
  /// How many colours the picture of each level has, from level 1 on. When it is given, the levels are checked
  /// against it as they are read, so that a level that could not be finished is reported and never played.
  std::optional<std::vector<int>> _pictureColours;

  static const std::vector<Level>& GetLevels(GameMode mode);
  static Level GetLevel(GameMode mode, int no);
  /// The next level to play.
  static Level GetLevel(GameMode mode) { return GetLevel(mode, GetCompletedLevel(mode) + 1); }
  static bool HasLevel(GameMode mode, int lvl) { return std::ssize(GetLevels(mode)) >= lvl; }
  static int GetCompletedLevel(GameMode mode);
  static bool IsLevelLocked(GameMode mode, int no) { return GetCompletedLevel(mode) + 1 < no; }
  /// Never lowers the record: once a mode is done, replaying its first level would otherwise lose all of it.
  static void CompleteLevel(GameMode mode, int lvl);

  static int Coins() { return PrefManager::GetInt("Coins"); }
  static void set_Coins(int coins);
  static Signal<int>& CoinsChanged();
  static bool EnableAds() { return PrefManager::GetBool("EnableAds", true); }
  static void set_EnableAds(bool enable) { PrefManager::SetBool("EnableAds", enable); }

 protected:
  void OnInit() override { InitLevels(); }

 private:
  void InitLevels();

  std::map<GameMode, std::vector<Level>> _modeAndLevels;
};

struct LoadGameData {
  colouring::GameMode GameMode = GameMode::Easy;
  colouring::Level Level;
};

inline namespace Quillon {

/// Carries the chosen level to the puzzle's scene.
class GameManagerColoing : public Singleton<GameManagerColoing> {
 public:
  /// The level that was handed over last; until then, the next easy one.
  static colouring::LoadGameData LoadGameData();
  static void set_LoadGameData(colouring::LoadGameData data);
  static int TOTAL_GAME_COUNT() { return PrefManager::GetInt("TOTAL_GAME_COUNT"); }
  static void set_TOTAL_GAME_COUNT(int count) { PrefManager::SetInt("TOTAL_GAME_COUNT", count); }

  static void LoadScene(std::string sceneName);
  /// With `isSplash` the puzzle is loaded at once, otherwise through its loading screen.
  static void LoadGame(colouring::LoadGameData data, bool isSplash);

 protected:
  void OnInit() override { set_target_frame_rate(60); }
};

}  // namespace Quillon

/// Loads the puzzle at once with the next easy level. Without a level store it does nothing, and says so.
bool start_next_easy_level();

}  // namespace pyxo::colouring
