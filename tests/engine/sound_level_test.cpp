#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <thread>

#include "app/game.h"
#include "engine/audio/limiter.h"
#include "engine/platform/machine.h"
#include "engine/platform/sound_device.h"
#include "support/fixture.h"

namespace pyxo {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<std::int16_t>;

constexpr int kRate = 44100;
constexpr std::size_t kSecond = 2 * std::size_t{kRate};  ///< Samples in a second of stereo.
constexpr std::size_t kDelay = 2 * std::size_t{engine::Limiter::kLookahead};
constexpr float kFullScale = 32767;
constexpr engine::Limiter::Settings kSettings{.gain_db = 16, .ceiling_db = -1, .release_seconds = 0.2F, .rate = kRate};

float db(float level) { return 20 * std::log10(level); }

/// Interleaved stereo: a sine on the left at `left` of full scale, and on the right at `right`.
Samples sine(double seconds, float hertz, float left, float right) {
  Samples samples;
  for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
    const double wave = std::sin(2 * std::numbers::pi * hertz * i / kRate);
    samples.push_back(static_cast<std::int16_t>(std::lround(wave * left * kFullScale)));
    samples.push_back(static_cast<std::int16_t>(std::lround(wave * right * kFullScale)));
  }
  return samples;
}

float peak_of(std::span<const std::int16_t> samples) {
  const auto loudest = std::ranges::max(samples, {}, [](std::int16_t s) { return std::abs(int{s}); });
  return static_cast<float>(std::abs(int{loudest})) / kFullScale;
}

float rms_of(std::span<const std::int16_t> samples) {
  double sum = 0;
  for (const std::int16_t s : samples) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size()))) / kFullScale;
}

/// One side of interleaved stereo.
Samples side(std::span<const std::int16_t> stereo, int which) {
  Samples one;
  for (std::size_t i = which; i < stereo.size(); i += 2) one.push_back(stereo[i]);
  return one;
}

/// Runs samples through a limiter, and gives back what comes out once the sound that went in has come through.
Samples limited(Samples samples) {
  samples.resize(samples.size() + kDelay);
  engine::Limiter(kSettings).process(samples);
  return {samples.begin() + static_cast<std::ptrdiff_t>(kDelay), samples.end()};
}

TEST(Limiter, BringsAQuietMixUpByItsGainAlone) {
  const Samples quiet = sine(0.5, 440, 0.03F, 0.01F);
  const Samples out = limited(quiet);
  const float gain = std::pow(10.0F, 16.0F / 20);
  for (std::size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], quiet[i] * gain, 1) << "sample " << i;
}

TEST(Limiter, HoldsALoudOverlapUnderItsCeilingOnBothSidesAndLetsGoAfterwards) {
  // The sum of several loud clips, already at full scale, on the left; the right stays soft.
  Samples loud = sine(0.4, 330, 1, 0.05F);
  const Samples burst = sine(0.4, 523, 0.9F, 0);
  std::ranges::transform(loud, burst, loud.begin(),
                         [](int a, int b) { return static_cast<std::int16_t>(std::clamp(a + b, -32768, 32767)); });
  const Samples after = sine(1.5, 440, 0.03F, 0.03F);
  Samples in = loud;
  in.insert(in.end(), after.begin(), after.end());
  const Samples out = limited(in);

  const auto held = std::span(out).first(loud.size());
  EXPECT_LE(db(peak_of(held)), -1 + 1e-3F);
  EXPECT_GT(db(peak_of(held)), -1.5F) << "it holds the peak at the ceiling, not below it";
  // The soft side is held down as much as the loud one, so the overlap does not lean to the right.
  EXPECT_NEAR(db(rms_of(side(held, 1)) / rms_of(side(loud, 1))), db(rms_of(side(held, 0)) / rms_of(side(loud, 0))),
              0.5F);
  // A second after the burst, the quiet part is back at the whole gain.
  const auto settled = std::span(out).last(kSecond / 2);
  EXPECT_NEAR(db(rms_of(settled) / rms_of(std::span(after).last(kSecond / 2))), 16, 0.05F);
}

TEST(Limiter, HoldsASteadyLoudSoundDownByASteadyAmount) {
  const Samples steady = sine(0.5, 220, 0.5F, 0.5F);
  const Samples out = limited(steady);
  // Once it has taken hold, what comes out is what went in times one scale: a hold that came and went with each wave
  // would bend the sound out of shape.
  const auto in = std::span(steady).last(kSecond / 4);
  const auto held = std::span(out).last(kSecond / 4);
  const float scale = rms_of(held) / rms_of(in);
  for (std::size_t i = 0; i < held.size(); ++i) ASSERT_NEAR(held[i], in[i] * scale, 0.01F * kFullScale) << i;
  EXPECT_NEAR(db(peak_of(held)), -1, 0.1F);
}

/// What the sound device gives the loudspeaker while `start` plays, as SDL's disk driver records it.
class SoundLevel : public testing::Test {
 protected:
  Samples record(const std::function<void(engine::SoundDevice&)>& start, double seconds) {
    const fs::path file = folder.path() / "heard.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
      const auto device = engine::SoundDevice::open();
      if (!device) return {};
      start(*device);
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    std::ifstream heard(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(heard), {}};
    Samples samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    // From the first sound on: the device may run for a moment before the clips reach it.
    const auto first = std::ranges::find_if(samples, [](std::int16_t s) { return s != 0; });
    return {first, samples.end()};
  }
  static fs::path clip(std::string_view name) {
    return engine::locate_assets(kApplicationName) / "sound" / fmt::format("{}.ogg", name);
  }

  playtest::TemporaryFolder folder;
};

TEST_F(SoundLevel, TheMenusMusicPlaysAtTheLevelOfAGame) {
  const Samples heard = record([](engine::SoundDevice& device) { device.stream(clip("music/theme"), true, 0.45F); }, 2);
  if (heard.size() < kSecond) GTEST_SKIP() << "SDL's disk driver recorded nothing";
  const float rms = db(rms_of(std::span(heard).first(std::min(heard.size(), 3 * kSecond / 2))));
  EXPECT_GT(rms, -22);
  EXPECT_LT(rms, -15);
}

TEST_F(SoundLevel, TheLoudestClipsAtOnceOnTopOfTheMusicDoNotClip) {
  const Samples heard = record(
      [](engine::SoundDevice& device) {
        device.stream(clip("music/theme"), true, 0.45F);
        for (const char* name : {"kit/win1", "kit/win2", "kit/win3", "kit/win4", "kit/win5", "kit/fanfare",
                                 "salon/chosen", "kit/pop", "christmas/carol1"}) {
          device.play(clip(name), false, 1);
        }
      },
      1.5);
  if (heard.size() < kSecond / 2) GTEST_SKIP() << "SDL's disk driver recorded nothing";
  EXPECT_LE(db(peak_of(heard)), -1 + 0.01F);
  EXPECT_GT(db(peak_of(heard)), -3) << "so many clips at once are loud";
}

}  // namespace
}  // namespace pyxo
