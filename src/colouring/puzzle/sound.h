#pragma once

#include "colouring/puzzle/singleton.h"

namespace pyxo::colouring {

/// One of the player's three switches: its key, and its state for this launch.
struct OffSwitch {
  const char* key;
  bool off = false;
};

/// Marks a scene as one of the puzzle's, in which its music takes the place of the shell's.
class PuzzleScene : public Component {};

/// The puzzle's sound service. The audio source of its own object plays the music.
class PlaySound : public Component {
 public:
  static Handle<PlaySound> Instance() { return instance_slot<PlaySound>(); }
  static OffSwitch& isStopTheMusic();
  static OffSwitch& isStopTheVolume();
  static OffSwitch& isStopTheVibration();

  std::string bgGameplay;
  Handle<AudioSource> gamePlaySound;
  Handle<AudioSource> gamePlaySoundLoop;
  std::string uiClickClip;

  void on_create() override;
  void on_enable() override;
  void on_disable() override { scenes().loaded.unsubscribe(*this); }

  void PlayMusic(const std::string& clip) const;
  static void PlaySfx(AudioSource& source, const std::string& clip, bool overrideIt);
  static void PlaySfx(AudioSource& source, bool overrideIt);

  /// Plays a clip on the game-play source.
  static void play(const std::string& clip, bool overrideIt = false);
  static void click() { play(Instance()->uiClickClip); }

 private:
  void follow_scene();

  bool shell_silenced_ = false;
};

/// A second switch, which the bottles' sounds and the win need as well as the first.
class AudioManager : public Singleton<AudioManager> {
 public:
  static Signal<bool>& SoundStateChanged();
  static bool IsSoundEnable();
  static void set_IsSoundEnable(bool enable);
};

}  // namespace pyxo::colouring
