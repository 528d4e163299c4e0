#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/survey.h"
#include "engine/ui/scroll_view.h"
#include "shell/prelude.h"

/// Looking at the running game from outside, without changing it.
namespace pyxo::playtest {

/// An object's path, in which siblings of one name are told apart as "Slot" and "Slot#2".
std::string unique_path(const Object& object);
/// The active objects on and below one, in tree order; without one, all there are.
std::vector<Object*> active_objects(Object* top = nullptr);
/// The active objects that a name, or the end of a unique path, stands for.
std::vector<Object*> objects_matching(std::string_view query);

/// The first handler that a press on the object calls; empty when there is none.
std::string first_action(const Object& object);

/// Whether and how a press can get to an object.
struct Reach {
  /// A point of the world at which a press goes to the object now.
  std::optional<Vec2> point;
  /// Or a list that has to be scrolled first, where the wheel does that, and how far.
  ScrollView* list = nullptr;
  Vec2 wheel_point{};
  float offset = 0;
  /// Or what stands in the way.
  std::string obstacle;

  bool possible() const { return point || list; }
};

Reach reach_of(Object& object, const Survey& survey);

}  // namespace pyxo::playtest
