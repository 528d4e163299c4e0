#pragma once

#include "engine/ui/scroll_view.h"
#include "shell/prelude.h"

namespace pyxo {

/// After half a second, glides a list from one normalised position to another, to show that it scrolls.
Routine AutoScroll(Handle<ScrollView> srollRect, float startPosition, float endPosition, float duration);

}  // namespace pyxo
