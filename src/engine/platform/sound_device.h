#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/audio/limiter.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's own name.

namespace engine {

/// The loudspeaker, through SDL_mixer.
class SoundDevice {
 public:
  static constexpr int kNoChannel = -1;
  static constexpr int kMusicChannel = -2;

  /// Nothing, after one warning, when the machine has no sound.
  static std::unique_ptr<SoundDevice> open();
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  /// Each gives the channel on which the clip now sounds.
  int play(const std::filesystem::path& file, bool loop, float volume);
  int stream(const std::filesystem::path& file, bool loop, float volume);
  void halt(int channel);
  static void set_paused(bool paused);

 private:
  explicit SoundDevice(int rate);

  std::map<std::filesystem::path, Mix_Chunk*> chunks_;
  _Mix_Music* music_ = nullptr;
  Limiter limiter_;
};

}  // namespace engine
