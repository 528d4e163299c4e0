#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Records what the game does to the outside (sounds, ads, links, log lines) for as long as it exists.
/// Tools and tests keep one; without one, notes cost nothing and go nowhere.
class Journal {
 public:
  struct Entry {
    double time = 0;  ///< Seconds since launch.
    std::string kind;
    std::string text;
  };

  Journal();
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  /// May be called from any thread.
  static void note(std::string_view kind, std::string_view text);
  static void set_time(double seconds);

  /// The entries since the last call.
  std::vector<Entry> take();

 private:
  double time_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace engine
