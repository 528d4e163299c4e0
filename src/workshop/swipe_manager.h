#pragma once

#include "shell/prelude.h"

namespace pyxo::workshop {

enum class SwipeDirection { None = 0, Up = 1, Down = 2, Right = 3, Left = 4 };

/// Tells, for one frame, that a press has ended as a swipe. It only works in a scene with the blush maker.
class SwipeManager : public Component {
 public:
  /// In screen pixels: the travel that a swipe must exceed. Only the vertical one counts.
  float swipeResistanceX = 20;
  float swipeResistanceY = 20;

  /// Null unless a scene with one has started and still shows.
  static SwipeManager* Instance();
  SwipeDirection Direction() const { return direction_; }
  bool IsSwiping(SwipeDirection dir) const { return direction_ == dir; }

  void on_start() override;
  void on_frame() override;

 private:
  SwipeDirection direction_ = SwipeDirection::None;
  Vec2 touchPosition{};
};

}  // namespace pyxo::workshop
