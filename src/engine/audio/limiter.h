#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace engine {

/// The last stage of the mix. It brings the whole of it up by one gain, so that the clips keep their balance, and
/// holds whatever would then pass the ceiling down to it. The sound is held back a moment so that the hold can come
/// in smoothly before a peak; it weighs on both sides alike and lets go over the release time. So the mix is as loud
/// as a game should be, and an overlap of loud clips never clips.
class Limiter {
 public:
  struct Settings {
    float gain_db;
    float ceiling_db;
    float release_seconds;
    int rate;
  };
  /// Frames by which the sound comes out later than it goes in: 1.5 ms at 44.1 kHz.
  static constexpr int kLookahead = 64;

  explicit Limiter(const Settings& settings);

  /// Interleaved left and right samples, in place. The sound of one call goes on in the next.
  void process(std::span<std::int16_t> stereo);

 private:
  float gain_;
  float ceiling_;
  float fall_;  ///< What is left after one frame of the way back up to no hold.
  std::array<std::array<float, 2>, kLookahead> delayed_{};
  std::array<float, kLookahead + 1> needed_;  ///< The scale that each of the frames ahead needs.
  std::array<float, kLookahead> recent_;      ///< The last scales, whose mean is applied.
  double sum_of_recent_ = kLookahead;
  float released_ = 1;
  std::size_t frame_ = 0;
};

}  // namespace engine
