/*
 * Plays the puzzle's music and effects under the player's saved switches, and swaps the shell's
 * music for the puzzle's as scenes change. The first PlaySound is kept across scenes and runs
 * follow_scene when created and after each scene load. The switches and the change signal live in
 * one state per launch, so the static methods reach them without an instance.
 */
#include "colouring/puzzle/sound.h"

#include "colouring/puzzle/level_store.h"
#include "shell/music.h"

namespace pyxo::colouring {
namespace {

constexpr const char* kSoundEnableKey = "IsSoundEnable";

struct SoundState {
  OffSwitch music{"isStopTheMusic"};
  OffSwitch volume{"isStopTheVolume"};
  OffSwitch vibration{"isStopTheVibration"};
  Signal<bool> changed;
};

}  // namespace

OffSwitch& PlaySound::isStopTheMusic() { return per_launch<SoundState>().music; }
OffSwitch& PlaySound::isStopTheVolume() { return per_launch<SoundState>().volume; }
OffSwitch& PlaySound::isStopTheVibration() { return per_launch<SoundState>().vibration; }

void PlaySound::on_create() {
  for (OffSwitch* flag : {&isStopTheMusic(), &isStopTheVolume(), &isStopTheVibration()}) {
    // A stored 1 means switched off, so a key that is set to 1 silences its part.
    flag->off = PrefManager::GetInt(flag->key) == 1;
  }
  if (keep_if_first(*this)) follow_scene();
}

void PlaySound::on_enable() {
  log::info("The puzzle's sound service is on");
  scenes().loaded.subscribe(*this, [this] { follow_scene(); });
}

void PlaySound::follow_scene() {
  const bool in_puzzle = try_find<PuzzleScene>() != nullptr;
  if (const Object* shell_music = try_find(kMusicObject)) {
    if (in_puzzle) shell_music->sound().stop();
    // The shell's music is started again only if the last scene followed was a puzzle scene;
    // otherwise it is left as it is.
    if (!in_puzzle && shell_silenced_) shell_music->sound().play_if_silent();
  }
  shell_silenced_ = in_puzzle;
  in_puzzle ? PlayMusic(bgGameplay) : object().sound().stop();
}

void PlaySound::PlayMusic(const std::string& clip) const {
  AudioSource& music = object().sound();
  if (isStopTheMusic().off) return music.stop();
  music.clip = clip;
  music.play_if_silent();
}

void PlaySound::PlaySfx(AudioSource& source, const std::string& clip, bool overrideIt) {
  // Leaves before the clip is changed, so the source is untouched here, while the overload without
  // a clip stops it.
  if (isStopTheVolume().off) return;
  source.clip = clip;
  PlaySfx(source, overrideIt);
}

void PlaySound::PlaySfx(AudioSource& source, bool overrideIt) {
  if (isStopTheVolume().off) return source.stop();
  overrideIt ? source.play() : source.play_if_silent();
}

void PlaySound::play(const std::string& clip, bool overrideIt) {
  PlaySfx(*Instance()->gamePlaySound, clip, overrideIt);
}

Signal<bool>& AudioManager::SoundStateChanged() { return per_launch<SoundState>().changed; }

bool AudioManager::IsSoundEnable() { return PrefManager::GetInt(kSoundEnableKey, 1) == 1; }

void AudioManager::set_IsSoundEnable(bool enable) {
  // Setting the present value again neither saves nor raises the signal.
  if (enable == IsSoundEnable()) return;
  saved().set(kSoundEnableKey, enable ? 1 : 0);
  SoundStateChanged().raise(enable);
}

}  // namespace pyxo::colouring
