#pragma once

#include <filesystem>
#include <string_view>

#include "engine/services/services.h"

namespace engine {

/// The real machine: its network interfaces and its browser.
class Desktop : public Device {
 public:
  bool network_reachable() const override;
  void browse(const std::string& url) override;
};

/// Stands in for the machine where there is no window: it opens nothing.
class NoDevice : public Device {
 public:
  bool online = true;

  bool network_reachable() const override { return online; }
  void browse(const std::string& /*url*/) override {}
};

/// Makes the allocator keep freed blocks of a picture's size. Filling memory that is new from the system takes
/// several times as long, and every scene frees and fills tens of megabytes.
void keep_freed_memory();

/// `assets/` beside the running program, or else `../share/<application>/` as after an installation.
std::filesystem::path locate_assets(std::string_view application);
/// `$XDG_DATA_HOME/<application>/`, or its usual place in the home folder.
std::filesystem::path default_data_folder(std::string_view application);

}  // namespace engine
