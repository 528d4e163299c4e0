#pragma once

#include "engine/ui/scroll_view.h"
#include "shell/prelude.h"

namespace pyxo {

/// Glides a list from one normalised position to another.
Routine glide_list(Handle<ScrollView> list, float from, float to, float duration);
/// Does so after half a second and a line in the log, to show that the list scrolls.
Routine AutoScroll(Handle<ScrollView> srollRect, float startPosition, float endPosition, float duration);

}  // namespace pyxo
