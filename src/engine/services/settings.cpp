/*
 * Lays the values of a JSON file over settings that are already filled in. A file that exists and
 * is small enough is parsed, and each known key is looked up with the current value as its
 * fallback. A value of the wrong type throws, and the exception ends as a single warning.
 */
#include "engine/services/settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr std::uintmax_t kMostBytes = 1 << 20;

/// What a wrong value should have been, for the warning.
template <class T>
constexpr const char* kind_of() {
  if constexpr (std::is_same_v<T, bool>) return "true or false";
  if constexpr (std::is_same_v<T, std::string>) return "a text";
  return "an object of texts";
}

/// The value at `key`, or `fallback` where there is none. A value of another type throws, naming the key.
template <class T>
T value_of(const Json& object, const std::string& path, const char* key, const T& fallback) {
  if (!object.is_object()) {
    throw std::invalid_argument(path.empty() ? "it should hold one object"
                                             : fmt::format("\"{}\" should be an object", path));
  }
  const auto entry = object.find(key);
  if (entry == object.end()) return fallback;
  try {
    return entry->template get<T>();
  } catch (const Json::exception&) {
    // A number under "banner" in "ads" gives: "ads.banner" should be true or false.
    throw std::invalid_argument(
        fmt::format("\"{}{}\" should be {}", path.empty() ? "" : path + ".", key, kind_of<T>()));
  }
}

// Works on its own copy, so a throw halfway through leaves the caller's settings as they were.
Settings overridden(Settings settings, const Json& file) {
  settings.identifier = value_of(file, "", "identifier", settings.identifier);
  settings.version = value_of(file, "", "version", settings.version);
  settings.appKey = value_of(file, "", "appKey", settings.appKey);
  // Merges name by name: an entry that the file leaves out keeps its old text, where assigning the
  // whole map would drop it.
  for (const auto& [key, texts] : {std::pair{"links", &settings.links}, {"remote", &settings.remote}}) {
    for (const auto& [name, text] : value_of(file, "", key, Settings::Texts())) (*texts)[name] = text;
  }
  if (!file.contains("ads")) return settings;
  const Json& ads = file["ads"];  // A copy would recurse as deep as the file nests.
  settings.interstitial_ads = value_of(ads, "ads", "interstitial", settings.interstitial_ads);
  settings.rewarded_ads = value_of(ads, "ads", "rewarded", settings.rewarded_ads);
  settings.banner_ads = value_of(ads, "ads", "banner", settings.banner_ads);
  return settings;
}

}  // namespace

void Settings::override_from(const std::filesystem::path& file) {
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) return;
  // On failure file_size gives the largest value of its type, so a file of unknown size counts as
  // too big and is not read.
  const auto text = std::filesystem::file_size(file, ignored) <= kMostBytes ? read_file(file) : std::nullopt;
  if (!text) return log::warning("{} is not a readable file of at most a megabyte and is ignored", file.string());
  try {
    *this = overridden(*this, Json::parse(*text));
  } catch (const std::exception& fault) {
    log::warning("{} is malformed and is ignored: {:.200}", file.string(), fault.what());
  }
}

}  // namespace engine
