#pragma once

#include <functional>

#include "shell/pointer_drag.h"

namespace pyxo::workshop {

/// The hint that bobs over what the player is to handle next.
struct Indicator {
  std::string name;
  std::string tween_id;
  int children = 0;  ///< How many of its first children show and hide with it.

  void set_shown(bool shown) const;
  /// Pauses and hides it; `put_away` also puts it at a local position.
  void pause() const;
  void put_away(Vec2 at = {}) const;
  void resume() const;
  /// Shows it and starts its endless bobbing.
  void bob_to(float y) const;
};

/// What a maker's drag does for one object.
struct DragRow {
  std::string object;
  Indicator indicator;
  /// Where in the world the object has to be let go.
  Rect drop_box{};
  std::function<void()> on_drop{};
  /// Is told of the grab (true) and of a snap back (false), to take a cork out and put it back, say.
  std::function<void(Object&, bool)> on_hold{};
  /// For an object that the maker may still be moving when it is grabbed: where it is meant to stand, in its
  /// parent's space. The grab then stops that move, and a snap back goes here rather than to where the grab began.
  std::optional<Vec2> home{};
};

/// A spoon has no drop box: it stirs inside its clamp for as long as it is held.
struct SpoonRow {
  std::string object;
  Indicator indicator;
  Rect clamp;
  /// The local position to which a grab puts the indicator back.
  Vec2 indicator_rest{1.04, -0.82};
  std::string sound = "Spoon_Sound";
  bool snaps_back = false;
  /// Otherwise the indicator stands still once the spoon has been held.
  bool indicator_bobs_again = true;
};

struct DragTable {
  std::vector<DragRow> items;
  std::vector<SpoonRow> spoons;
};

/// The mechanism of the five makers' drags; each gives its own table. It brings a box collider with it, and a good
/// drop removes both.
class MakerDrag : public PointerDrag {
 public:
  /// The indicator of the object that this drag is on.
  Indicator indicator() const;
  /// Where the object has to be let go; a spoon has no such place.
  std::optional<Rect> drop_box() const;
  /// Ends the dragging of an object.
  static void remove_from(Object& object);
  /// The `on_hold` of a bottle whose second child is its cork.
  static void uncork(Object& bottle, bool held) { bottle.child(1).set_shown(!held); }

  void on_create() override;

 protected:
  /// Asked for at each grab and release, so a row may depend on the maker's state.
  virtual DragTable table() const = 0;

  void grabbed() final;
  void dragged() final;
  void released() final;

 private:
  template <class Row>
  std::optional<Row> own_row(const std::vector<Row>& rows) const;

  std::optional<SpoonRow> spoon_;
};

}  // namespace pyxo::workshop
