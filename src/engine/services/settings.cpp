#include "engine/services/settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr std::uintmax_t kMostBytes = 1 << 20;

Settings overridden(Settings settings, const Json& file) {
  settings.identifier = file.value("identifier", settings.identifier);
  settings.version = file.value("version", settings.version);
  settings.appKey = file.value("appKey", settings.appKey);
  for (const auto& [key, texts] : {std::pair{"links", &settings.links}, {"remote", &settings.remote}}) {
    for (const auto& [name, text] : file.value(key, Settings::Texts())) (*texts)[name] = text;
  }
  if (!file.contains("ads")) return settings;
  const Json& ads = file["ads"];  // A copy would recurse as deep as the file nests.
  settings.interstitial_ads = ads.value("interstitial", settings.interstitial_ads);
  settings.rewarded_ads = ads.value("rewarded", settings.rewarded_ads);
  settings.banner_ads = ads.value("banner", settings.banner_ads);
  return settings;
}

}  // namespace

void Settings::override_from(const std::filesystem::path& file) {
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) return;
  const auto text = std::filesystem::file_size(file, ignored) <= kMostBytes ? read_file(file) : std::nullopt;
  if (!text) return log::warning("{} is not a readable file of at most a megabyte and is ignored", file.string());
  try {
    *this = overridden(*this, Json::parse(*text));
  } catch (const Json::exception& fault) {
    log::warning("{} is malformed and is ignored: {:.200}", file.string(), fault.what());
  }
}

}  // namespace engine
