#pragma once

#include <cstdint>

namespace engine {

/// Time as the game sees it, in seconds. Both kinds advance by whole frames, never by the wall clock.
struct Clock {
  static constexpr double kFixedStep = 0.02;
  /// After a stall, a frame counts as no longer than this.
  static constexpr double kLongestFrame = 0.1;
  /// Sums of frame times miss round numbers by a hair; a moment this close counts as reached.
  static constexpr double kRounding = 1e-6;

  std::uint64_t frame = 0;
  double time = 0;  ///< Game time, which stands still while the game is paused.
  double real_time = 0;
  float frame_time = 0;
  float real_frame_time = 0;
  bool paused = false;
};

const Clock& game_clock();

/// Stops or resumes game time, sound and every object that does not ignore the pause.
void set_paused(bool paused);

/// The most frames a second that the window draws.
void set_target_frame_rate(int frames_per_second);

}  // namespace engine
