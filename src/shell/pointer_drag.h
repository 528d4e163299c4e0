#pragma once

#include "shell/prelude.h"

namespace pyxo {

/// Base of every drag component: while the pointer holds the object's collider, the object follows it and keeps
/// its depth. Starting one switches multi-touch off for the whole game.
class PointerDrag : public Component {
 public:
  /// Only its depth counts: the pointer stands at that depth in the world.
  Vec3 screenPoint{};
  /// From the pointer to the object, at the grab.
  Vec3 offset{};
  /// The object's place in the world at the grab.
  Vec3 pos{};
  Signal<> ActionDownEvent;
  Signal<> ActionMoveEvent;
  Signal<> ActionUpEvent;

  bool held() const { return held_; }

  void on_start() override { input().multi_touch = false; }
  void on_pointer_down() final;
  void on_pointer_drag() final;
  void on_pointer_up() final;
  std::optional<PressResponse> press_response() const override { return PressResponse{}; }

 protected:
  /// Each comes after the event of the same moment. `dragged` comes every frame, moved or not.
  virtual void grabbed() {}
  virtual void dragged() {}
  virtual void released() {}

  void snap_back() const { object().set_world_position(pos); }

 private:
  Vec3 pointer_in_world() const;

  bool held_ = false;
};

}  // namespace pyxo
