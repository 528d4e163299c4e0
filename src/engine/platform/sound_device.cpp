#include "engine/platform/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <utility>

#include "engine/audio/limiter.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 24;
constexpr int kFadeMilliseconds = 30;  // Cutting a sound off outright would click.
/// The mixer simply adds, and stops at full scale. At half their level, four of the loudest clips fit at their peaks
/// on top of the music. The limiter then brings the whole mix up to where games and phones are heard, 10 dB over the
/// clips' own levels: the menu's music peaks near -3 dBFS, and what would go past -1 dBFS is held down to it.
constexpr float kIntoTheMix = 0.5F;
constexpr float kGainDb = 16;
constexpr float kCeilingDb = -1;
constexpr float kReleaseSeconds = 0.2F;

int to_mixer_volume(float volume) { return static_cast<int>(std::lround(volume * kIntoTheMix * MIX_MAX_VOLUME)); }

/// Runs on the sound's own thread, after everything has been mixed. Should the device have other than two channels,
/// neighbouring samples are held down together, which still keeps each of them under the ceiling.
void finish_mix(void* limiter, Uint8* stream, int bytes) {
  static_cast<Limiter*>(limiter)->process({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
}

/// Looking for a sound card that is not there, the system's libraries print a page of complaints of their own.
bool open_quietly() {
  const int real_errors = dup(STDERR_FILENO);
  const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) == 0;
  dup2(real_errors, STDERR_FILENO);
  close(nowhere);
  close(real_errors);
  return opened;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::open() {
  if (!open_quietly()) {
    log::warning("no sound device ({}); playing silently", SDL_GetError());
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  // The device may play at another rate or in other channels than asked for, but keeps the samples' format.
  int rate = kRate;
  int channels = 2;
  Uint16 format = AUDIO_S16SYS;
  Mix_QuerySpec(&rate, &format, &channels);
  std::unique_ptr<SoundDevice> device(new SoundDevice(rate));
  if (format == AUDIO_S16SYS) {
    Mix_SetPostMix(finish_mix, &device->limiter_);
  } else {
    log::warning("the sound device takes samples as {:#x}; the mix stays at its own level", format);
  }
  return device;
}

SoundDevice::SoundDevice(int rate)
    : limiter_({.gain_db = kGainDb, .ceiling_db = kCeilingDb, .release_seconds = kReleaseSeconds, .rate = rate}) {}

SoundDevice::~SoundDevice() {
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  halt(kMusicChannel);
  for (const auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SoundDevice::play(const std::filesystem::path& file, bool loop, float volume) {
  const auto [entry, is_new] = chunks_.try_emplace(file, nullptr);
  if (is_new) {
    entry->second = Mix_LoadWAV(file.c_str());
    if (!entry->second) log::error("cannot read the sound {}: {}", file.string(), Mix_GetError());
  }
  const int channel = Mix_GroupAvailable(-1);
  if (!entry->second || channel < 0) return kNoChannel;
  Mix_Volume(channel, to_mixer_volume(volume));
  return Mix_PlayChannel(channel, entry->second, loop ? -1 : 0);
}

int SoundDevice::stream(const std::filesystem::path& file, bool loop, float volume) {
  halt(kMusicChannel);
  music_ = Mix_LoadMUS(file.c_str());
  if (!music_) {
    log::error("cannot read the music {}: {}", file.string(), Mix_GetError());
    return kNoChannel;
  }
  Mix_VolumeMusic(to_mixer_volume(volume));
  Mix_PlayMusic(music_, loop ? -1 : 1);
  return kMusicChannel;
}

void SoundDevice::halt(int channel) {
  if (channel >= 0) Mix_FadeOutChannel(channel, kFadeMilliseconds);
  if (channel == kMusicChannel && music_) Mix_FreeMusic(std::exchange(music_, nullptr));
}

void SoundDevice::set_paused(bool paused) {
  paused ? Mix_Pause(-1) : Mix_Resume(-1);
  paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace engine
