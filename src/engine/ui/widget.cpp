/*
 * Works out what a widget covers, in its object's own units, and remembers the selected object for
 * the length of a launch.
 */
#include "engine/ui/widget.h"

#include "engine/core/per_launch.h"
#include "engine/render/visual.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

struct Selection {
  Handle<Object> object;
};

}  // namespace

Rect Widget::area() const {
  if (size) return Rect::around({}, *size);
  // An object that draws nothing gives an empty area.
  const auto* look = object().try_get<Visual>();
  return look ? look->bounds() : Rect{};
}

Rect Widget::world_area() const { return transformed(object().world_matrix(), area()); }

bool Widget::covers(Vec2 world_point) const {
  const std::optional<Vec2> local = object().to_local(world_point);
  // A point that has no local counterpart counts as not covered.
  return local && area().contains(*local);
}

Object& selected_object() {
  // An empty handle ends in the throw below.
  if (Object* object = per_launch<Selection>().object.get()) return *object;
  throw Missing("no button has been pressed");
}

void select_object(Object& object) { per_launch<Selection>().object = object; }

}  // namespace engine
