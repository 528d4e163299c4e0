/*
 * Turns pointer events on a maker's objects into hints, sounds and callbacks. An object is matched
 * to its table row by name: a spoon is clamped and makes its sound while held, whereas an item is
 * tested against its drop box on release. A good drop ends the dragging and calls on_drop; a miss
 * puts the item back and resumes its hint.
 */
#include "workshop/maker_drag.h"

#include "engine/input/collider.h"

namespace pyxo::workshop {

void Indicator::set_shown(bool shown) const {
  Object& hint = find(name).set_shown(shown);
  // The object needs at least `children` children.
  for (int i = 0; i < children; ++i) hint.child(i).set_shown(shown);
}

void Indicator::pause() const {
  tweens().pause(tween_id);
  set_shown(false);
}

void Indicator::put_away(Vec2 at) const {
  // Paused first, because a running bob would overwrite the new position.
  pause();
  find(name).set_position(at);
}

void Indicator::resume() const {
  tweens().play(tween_id);
  set_shown(true);
}

void Indicator::bob_to(float y) const {
  // Choosing the same colour twice must not leave two loops pulling at one hint.
  tweens().kill(tween_id);
  set_shown(true);
  // Starts from 0 so that the bob spans the full height: with y = 0.6 it swings between 0 and 0.6,
  // taking 0.3 s each way.
  find(name).set_position({0, 0}).move_y_to(y, 0.3).yoyo().id(tween_id);
}

// Returns a copy, since the table is a temporary that is gone after the calling expression. If
// names repeat, the first row wins.
template <class Row>
std::optional<Row> MakerDrag::own_row(const std::vector<Row>& rows) const {
  const auto row = std::ranges::find(rows, object().name(), &Row::object);
  return row == rows.end() ? std::nullopt : std::optional(*row);
}

Indicator MakerDrag::indicator() const {
  if (spoon_) return spoon_->indicator;
  if (const auto row = own_row(table().items)) return row->indicator;
  throw Missing(fmt::format("the drag table has no row for \"{}\"", object().name()));
}

std::optional<Rect> MakerDrag::drop_box() const {
  const auto row = own_row(table().items);
  return row ? std::optional(row->drop_box) : std::nullopt;
}

void MakerDrag::remove_from(Object& object) {
  object.remove<MakerDrag>();
  object.remove<BoxCollider>();
}

// The spoon's row is looked up once and kept, so later changes to the table do not reach it; item
// rows are looked up anew at each use.
void MakerDrag::on_create() {
  object().get_or_add<BoxCollider>();
  spoon_ = own_row(table().spoons);
}

void MakerDrag::grabbed() {
  find("Down_Sound").sound().play();
  if (spoon_) {
    find(spoon_->sound).sound().play();
    spoon_->indicator.put_away(spoon_->indicator_rest);
  } else if (const auto row = own_row(table().items)) {
    if (row->home) tweens().kill_all_of(object());
    row->indicator.put_away();
    if (row->on_hold) row->on_hold(object(), true);
  }
}

void MakerDrag::dragged() {
  if (!spoon_) return;
  const Vec2 place = object().world_position();
  // Written back only when the clamp changed something, which also sets z to 0.
  if (const Vec2 kept = spoon_->clamp.clamp(place); kept != place) object().set_world_position(Vec3(kept, 0));
}

void MakerDrag::released() {
  if (spoon_) {
    find(spoon_->sound).sound().stop();
    if (spoon_->snaps_back) snap_back();
    find("Up_Sound").sound().play();
    spoon_->indicator_bobs_again ? spoon_->indicator.resume() : spoon_->indicator.set_shown(true);
    return;
  }

  const auto row = own_row(table().items);
  if (!row) return;
  if (row->drop_box.contains(object().world_position())) {
    // Removed before the callback, so the object cannot be grabbed again while its sequence runs.
    // `row` is a local copy and stays valid after the removal.
    remove_from(object());
    row->on_drop();
    return;
  }
  if (row->home) {
    object().set_position(*row->home);
  } else {
    snap_back();
  }
  find("Up_Sound").sound().play();
  row->indicator.resume();
  if (row->on_hold) row->on_hold(object(), false);
}

}  // namespace pyxo::workshop
