#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace pyxo {

/// Two to four numbers. They compare from the left, and a missing one counts as lower: 1.0 is below 1.0.0.
using Version = std::vector<int>;

std::optional<Version> parse_version(std::string_view text);

/// Finds out whether the remote configuration demands a newer version of the game.
class RemoteConfigVersionChecker {
 public:
  static constexpr const char* CurrentVersionKey = "forced_version_android";

  /// Checks when the service becomes ready; a call after that leads to no check. The callback may come in any
  /// later scene.
  static void InitAndCheckVersion(std::function<void()> onVersionChanged);
  static void FetchRemoteConfig();
  static bool IsLessThan(const Version& first, const Version& second) { return first < second; }
};

}  // namespace pyxo
