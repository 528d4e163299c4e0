/*
 * Compares the game's own version with the lowest one that the remote configuration allows, and
 * calls back if the game is older. The callback is stored first and the fetch is hung on the
 * services-ready event; the fetch then configures, downloads and activates the values before
 * `compare_versions` reads them.
 */
#include "shell/version_check.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/services/settings.h"
#include "shell/analytics.h"

namespace pyxo {
namespace {

// Holds the callback between the request and the answer. There is one slot, so a later
// `InitAndCheckVersion` replaces the earlier callback.
struct State {
  std::function<void()> onVersionChanged;
};

void compare_versions(bool fetched) {
  if (!fetched) return log::error("Failed to fetch remote config.");
  const std::string demanded = services().remote_config->value(RemoteConfigVersionChecker::CurrentVersionKey);
  const std::optional<Version> own = parse_version(settings().version);
  const std::optional<Version> lowest = parse_version(demanded);
  // If either version cannot be read, nothing is demanded, so a missing or malformed remote value
  // does not send players to the update screen. Numbers are compared, not text: 1.9 is below 1.10.
  if (!own || !lowest || !RemoteConfigVersionChecker::IsLessThan(*own, *lowest)) {
    return log::info("Remote config version is same as current version or cannot be checked.");
  }
  log::info("This is version {}, and version {} is required.", settings().version, demanded);
  if (const auto& callback = per_launch<State>().onVersionChanged) callback();
}

}  // namespace

std::optional<Version> parse_version(std::string_view text) {
  Version version;
  for (const std::string& piece : split(text, '.')) {
    // Digits alone: a blank, a sign or an empty piece makes the text no version at all.
    const bool digits = !piece.empty() && std::ranges::all_of(piece, [](char c) { return c >= '0' && c <= '9'; });
    const std::optional<int> number = digits ? parse_int(piece) : std::nullopt;
    // One bad piece refuses the whole text: "1.2b" gives no version, not 1.
    if (!number) return std::nullopt;
    version.push_back(*number);
  }
  // "7" and "1.2.3.4.5" are both refused, for having one number and five.
  if (version.size() < 2 || version.size() > 4) return std::nullopt;
  return version;
}

void RemoteConfigVersionChecker::InitAndCheckVersion(std::function<void()> onVersionChanged) {
  per_launch<State>().onVersionChanged = std::move(onVersionChanged);
  ServicesStarter::OnServicesReady().subscribe(FetchRemoteConfig);
}

void RemoteConfigVersionChecker::FetchRemoteConfig() {
  services().remote_config->configure(0, 0, [] { services().remote_config->fetch_and_activate(compare_versions); });
}

}  // namespace pyxo
