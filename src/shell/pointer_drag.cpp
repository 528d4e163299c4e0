#include "shell/pointer_drag.h"

namespace pyxo {

Vec3 PointerDrag::pointer_in_world() const { return {input().pointer().world(), screenPoint.z}; }

void PointerDrag::on_pointer_down() {
  held_ = true;
  pos = object().world_position();
  offset = pos - pointer_in_world();
  input().cursor_visible = true;
  ActionDownEvent.raise();
  grabbed();
}

void PointerDrag::on_pointer_drag() {
  // A component that was added in the middle of a press has no grab to go by.
  if (!held_) return;
  object().set_world_position(pointer_in_world() + offset);
  ActionMoveEvent.raise();
  dragged();
}

void PointerDrag::on_pointer_up() {
  if (!std::exchange(held_, false)) return;
  input().cursor_visible = true;
  ActionUpEvent.raise();
  released();
}

}  // namespace pyxo
