/*
 * Asks the system about its network, opens links, tunes the allocator and works out folders. The
 * folder functions only build paths: they create nothing, and a fallback is returned without a
 * look at whether it exists.
 */
#include "engine/platform/machine.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>

#include <cstdlib>

namespace engine {

namespace fs = std::filesystem;

bool Desktop::network_reachable() const {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    const bool has_address =
        each->ifa_addr && (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6);
    // Both flags are masked but only IFF_RUNNING may remain, so a running loopback does not count.
    reachable = reachable || (has_address && (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING);
  }
  freeifaddrs(interfaces);
  return reachable;
}

void Desktop::browse(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) log::warning("cannot open {}: {}", url, SDL_GetError());
}

void keep_freed_memory() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1024 * 1024;
  // One arena lets every thread reuse what another freed. Blocks under 32 MB, such as a 1920x1080
  // picture of about 8 MB, come from the heap instead of mappings that vanish when freed.
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 96 * kMegabyte);
#endif
}

fs::path locate_assets(std::string_view application) {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  const fs::path beside = base ? base.get() : ".";
  std::error_code ignored;
  if (fs::is_directory(beside / "assets", ignored)) return beside / "assets";
  // From /usr/bin/ this gives /usr/share/<application>.
  return (beside / ".." / "share" / application).lexically_normal();
}

fs::path default_data_folder(std::string_view application) {
  // An unset, empty or relative value falls through to HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / application;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local" / "share" / application;
}

}  // namespace engine
