#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// The names of the game's sorting layers, from back to front. One of them is "Default".
const std::vector<std::string>& sorting_layers();

/// A place in the drawing order: by layer, then by order. Ties go by depth, then by the order of the tree.
class Sorted {
 public:
  int order = 0;

  const std::string& layer() const;
  /// Throws `Missing` for a layer that the game has not declared.
  void set_layer(std::string_view name);
  /// 0 for the default layer, below 0 behind it.
  int layer_rank() const { return layer_rank_; }

 private:
  int layer_rank_ = 0;
};

/// What a visual is told when its turn comes.
struct Drawing {
  DrawList& list;
  const Mat4& matrix;     ///< From the object's space to the world.
  Color color;            ///< Its own colour, faded by the groups above it; not premultiplied.
  float pixels_per_unit;  ///< How many pixels of the window one of the object's units covers.
};

/// A component that draws. Inside a canvas its own layer and order do not count; the tree's order does.
class Visual : public Component, public Sorted {
 public:
  Color color = kWhite;

  /// What it covers, in the object's space; empty when there is nothing to draw.
  virtual Rect bounds() const = 0;
  /// Unless it is faded, nothing shows through its bounds.
  virtual bool solid() const { return false; }
  /// It will soon be drawn, perhaps for the first time, and may begin slow work in the background.
  virtual void prepare() const {}
  virtual void draw(const Drawing& drawing) const = 0;
};

}  // namespace engine
