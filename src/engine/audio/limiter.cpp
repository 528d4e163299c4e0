#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();

float from_db(float db) { return std::pow(10.0F, db / 20); }

std::int16_t to_sample(float level) {
  return static_cast<std::int16_t>(std::clamp(std::lround(level * kFullScale), -32768L, 32767L));
}

}  // namespace

Limiter::Limiter(const Settings& settings)
    : gain_(from_db(settings.gain_db)),
      ceiling_(from_db(settings.ceiling_db)),
      fall_(std::exp(-1 / (settings.release_seconds * static_cast<float>(settings.rate)))) {
  needed_.fill(1);
  recent_.fill(1);
}

void Limiter::process(std::span<std::int16_t> stereo) {
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2, ++frame_) {
    const std::array<float, 2> in{static_cast<float>(stereo[i]) / kFullScale * gain_,
                                  static_cast<float>(stereo[i + 1]) / kFullScale * gain_};
    const float peak = std::max(std::abs(in[0]), std::abs(in[1]));
    needed_[frame_ % needed_.size()] = peak > ceiling_ ? ceiling_ / peak : 1;
    // The least that any frame still in the delay needs. Holding down comes at once, letting go slowly.
    const float target = std::ranges::min(needed_);
    released_ = target < released_ ? target : target - (target - released_) * fall_;
    // The frame that leaves now entered with the first of these scales, and each of them is at most what it needs.
    const std::size_t slot = frame_ % kLookahead;
    sum_of_recent_ += released_ - recent_[slot];
    recent_[slot] = released_;
    const auto scale = static_cast<float>(sum_of_recent_ / kLookahead);
    const std::array<float, 2> out = std::exchange(delayed_[slot], in);
    stereo[i] = to_sample(out[0] * scale);
    stereo[i + 1] = to_sample(out[1] * scale);
  }
}

}  // namespace engine
