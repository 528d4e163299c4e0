#include "engine/platform/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kChannels = 24;
constexpr int kFadeMilliseconds = 30;  // Cutting a sound off outright would click.
/// The mixer simply adds. This leaves room for two of the loudest clips at their peaks on top of the music.
constexpr float kHeadroom = 0.8F;

int to_mixer_volume(float volume) { return static_cast<int>(volume * kHeadroom * MIX_MAX_VOLUME); }

/// Looking for a sound card that is not there, the system's libraries print a page of complaints of their own.
bool open_quietly() {
  const int real_errors = dup(STDERR_FILENO);
  const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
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
  return std::unique_ptr<SoundDevice>(new SoundDevice);
}

SoundDevice::~SoundDevice() {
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
