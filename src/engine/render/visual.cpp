/*
 * Keeps a sorting layer as its distance from "Default" in the list of layers, and turns that back
 * into a name.
 */
#include "engine/render/visual.h"

namespace engine {
namespace {

int position_of(std::string_view layer) {
  const auto entry = std::ranges::find(sorting_layers(), layer);
  if (entry == sorting_layers().end()) throw Missing(fmt::format("there is no sorting layer \"{}\"", layer));
  return static_cast<int>(entry - sorting_layers().begin());
}

}  // namespace

const std::string& Sorted::layer() const { return sorting_layers()[position_of("Default") + layer_rank_]; }

// With layers Back, Default and Front, Back becomes 0 - 1 = -1.
void Sorted::set_layer(std::string_view name) { layer_rank_ = position_of(name) - position_of("Default"); }

}  // namespace engine
