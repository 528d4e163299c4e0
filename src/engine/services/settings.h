#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

/// The shipped `settings.json`, overridden by one in the data folder.
struct Settings {
  using Texts = std::map<std::string, std::string, std::less<>>;

  std::string identifier;
  std::string version;
  std::string appKey;
  Texts links;
  Texts remote;
  bool interstitial_ads = true;
  bool rewarded_ads = true;
  bool banner_ads = true;

  /// Takes what the file gives and leaves the rest. A malformed file gets one warning and changes nothing; a
  /// missing one is no fault.
  void override_from(const std::filesystem::path& file);
};

const Settings& settings();

}  // namespace engine
