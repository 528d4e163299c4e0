#pragma once

#include <optional>

#include "colouring/puzzle/level.h"

namespace pyxo::levels {

/// Bottles are counted from 0 in the order of the level's map.
struct Pour {
  int from;
  int to;
};

/// Full of one colour. In the game such a bottle becomes a spray can, and takes no further part.
bool finished(const colouring::LevelColumn& bottle);

/// A short way, though not always the shortest, to finish every colour; nothing when there is none.
std::optional<std::vector<Pour>> solve(const colouring::Level& level);

/// How many layers the bottles hold together: as many as there are colours once they are sorted.
int layers_in(const std::vector<colouring::LevelColumn>& bottles);

}  // namespace pyxo::levels
