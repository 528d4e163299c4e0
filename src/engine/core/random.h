#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A small generator (SplitMix64) that gives the same numbers for the same seed with every compiler.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  /// A whole number from `low` up to but not including `end`; `low` when that range is empty.
  int whole(int low, int end) {
    if (end <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
  }

  /// A number from `low` to `high`, both included.
  float between(float low, float high) {
    constexpr float kLargest = 0xffffff;
    return low + (high - low) * (static_cast<float>(next() >> 40U) / kLargest);
  }

  /// One of the items, of which there must be at least one.
  template <class Items>
  const auto& pick(const Items& items) {
    return items[whole(0, static_cast<int>(std::size(items)))];
  }

  /// A generator for decoration. Taking one draws nothing, so a new sparkle never changes a seeded game.
  Random branch() { return Random(state_ ^ (++branches_ * 0xd1342543de82ef95)); }

 private:
  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27U)) * 0x94d049bb133111eb;
    return z ^ (z >> 31U);
  }

  std::uint64_t state_;
  std::uint64_t branches_ = 0;
};

/// The running game's one source of chance.
Random& chance();

}  // namespace engine
