#include "engine/services/settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

Settings overridden(Settings settings, const Json& file) {
  settings.identifier = file.value("identifier", settings.identifier);
  settings.version = file.value("version", settings.version);
  settings.appKey = file.value("appKey", settings.appKey);
  for (const auto& [key, texts] : {std::pair{"links", &settings.links}, {"remote", &settings.remote}}) {
    for (const auto& [name, text] : file.value(key, Settings::Texts())) (*texts)[name] = text;
  }
  const Json ads = file.value("ads", Json::object());
  settings.interstitial_ads = ads.value("interstitial", settings.interstitial_ads);
  settings.rewarded_ads = ads.value("rewarded", settings.rewarded_ads);
  settings.banner_ads = ads.value("banner", settings.banner_ads);
  return settings;
}

}  // namespace

void Settings::override_from(const std::filesystem::path& file) {
  const auto text = read_file(file);
  if (!text) return;
  try {
    *this = overridden(*this, Json::parse(*text));
  } catch (const Json::exception& fault) {
    log::warning("{} is malformed and is ignored: {}", file.string(), fault.what());
  }
}

}  // namespace engine
