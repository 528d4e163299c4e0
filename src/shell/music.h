#pragma once

#include "shell/prelude.h"

namespace pyxo {

inline constexpr const char* kMusicObject = "Bg_Sound1";

/// The background music, whose object survives scene changes.
inline AudioSource& background_music() { return find(kMusicObject).sound(); }

}  // namespace pyxo
