#pragma once

#include "colouring/puzzle/holder.h"

namespace pyxo::scenery::puzzle {

/// While the bottle leans, its liquids lie level. Each layer is then drawn as the slice of the inside that holds as
/// much as the layer filled upright, between lines that are level in the world. Upright, the layers draw themselves.
/// It belongs on the bottle's contents, which are in the bottle's own units.
class LevelLiquid : public Visual {
 public:
  Handle<colouring::Holder> bottle;
  /// Whose sorting layer it takes: the bottle's, which changes as the bottle comes to the front.
  Handle<SpriteRenderer> glass;

  /// Late, so that it sees the bottle where this frame's swing has put it.
  void on_late_frame() override;
  Rect bounds() const override;
  void draw(const Drawing& drawing) const override;

 private:
  bool leaning_ = false;
};

}  // namespace pyxo::scenery::puzzle
