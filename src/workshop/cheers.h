#pragma once

#include "shell/music.h"

// How the market and the makers praise the player.

namespace pyxo::workshop {

inline void win_sound_play() { play_one_of_five("Win_Sound"); }

/// Ends every step.
inline void win_cue() {
  win_sound_play();
  find("Complete_Particle").particles().play();
}

inline void throw_confetti() {
  for (const char* name : {"pp1", "pp2", "pp3"}) find(name).particles().play();
}

}  // namespace pyxo::workshop
