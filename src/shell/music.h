#pragma once

#include "shell/prelude.h"

namespace pyxo {

inline constexpr const char* kMusicObject = "Bg_Sound1";

/// The background music, whose object survives scene changes.
inline AudioSource& background_music() { return find(kMusicObject).sound(); }

/// Plays one of the scene's sounds `stem`1 to `stem`5, by chance.
inline void play_one_of_five(std::string_view stem) {
  find(fmt::format("{}{}", stem, chance().whole(1, 6))).sound().play();
}

}  // namespace pyxo
