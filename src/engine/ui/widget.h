#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A part of the user interface that takes presses. The frontmost widget under the pointer gets the press, and
/// nothing behind it does: neither another widget nor the colliders of the world. One that is off is not there.
/// A plain `Widget` only keeps presses from what it covers, as a panel or a dimmed screen should.
class Widget : public Component {
 public:
  explicit Widget(std::optional<Vec2> pressable_size = std::nullopt) : size(pressable_size) {}

  /// Centred on the object. Unset, the widget is as large as what its object draws.
  std::optional<Vec2> size;
  /// The world sees its presses too.
  bool shares_presses = false;

  Rect area() const;
  Rect world_area() const;
  bool covers(Vec2 world_point) const;

  /// The course of one press, in world points. It ends with a release, or is cancelled when it turns out to be
  /// a scroll or the game is paused. `tapped` says that the pointer has hardly moved.
  virtual void press(Vec2 /*point*/) {}
  virtual void drag(Vec2 /*point*/) {}
  virtual void release(Vec2 /*point*/, bool /*tapped*/) {}
  virtual void cancel() {}
};

/// The object of the button or toggle that was pressed last: in a handler, the one that called it.
/// Throws `Missing` when there is none.
Object& selected_object();
void select_object(Object& object);

}  // namespace engine
