/*
 * Finds objects in the running game and works out where a press would get to them. Queries are
 * matched against unique paths of active objects. For a match, the first component that is ready
 * for a press decides which area is probed, and points in that area are checked against a survey
 * of what lies on top. If that fails inside a scroll list, the test is repeated with the list's
 * content shifted for a moment. An answer describes the present frame, so callers must ask again
 * once the game has moved on.
 */
#include "playtest/inspection.h"

#include "engine/input/collider.h"

namespace pyxo::playtest {
namespace {

// An inactive or doomed object hides everything below it, whatever the state of its children.
void collect_active(Object& object, std::vector<Object*>& into) {
  if (!object.active() || object.doomed()) return;
  into.push_back(&object);
  for (Object* child : object.children()) collect_active(*child, into);
}

/// Points spread over a rectangle, from its middle outwards.
std::vector<Vec2> points_in(const Rect& area) {
  // Seven steps each way make 49 points, none nearer to an edge than a twentieth of the size.
  constexpr float kSteps[] = {0, -0.17, 0.17, -0.33, 0.33, -0.45, 0.45};
  std::vector<Vec2> points;
  if (area.empty()) return points;
  for (const float y : kSteps) {
    for (const float x : kSteps) points.push_back(area.centre() + Vec2(x, y) * area.size());
  }
  // Distance is measured in shares of the width and height, so a long, thin area is also tried
  // from its middle outwards. The stable sort keeps ties in a fixed order, which keeps seeded runs
  // repeatable.
  std::ranges::stable_sort(points, {}, [&](Vec2 point) { return glm::length((point - area.centre()) / area.size()); });
  return points;
}

const Component* ready_responder(const Object& object) {
  for (const Component* component : object.components()) {
    const std::optional<PressResponse> response = component->live() ? component->press_response() : std::nullopt;
    if (response && response->ready) return component;
  }
  return nullptr;
}

/// Tries points on the object with the same tests that a real press goes through.
Reach direct_reach(const Object& object, const Component& responder, const Survey& survey) {
  const Camera& camera = main_camera();
  const auto* widget = dynamic_cast<const Widget*>(&responder);
  const auto* collider = object.try_get<Collider>();
  if (!widget && collider && !collider->live()) return {.obstacle = "its collider is off"};

  Rect area;
  if (widget) {
    area = widget->world_area();
  } else if (collider) {
    area = collider->world_bounds();
  } else if (const auto* look = object.try_get<Visual>()) {
    area = transformed(object.world_matrix(), look->bounds());
  }
  if (area.empty()) return {.obstacle = "it has no size"};

  // Stays the answer if no tried point has a taker; otherwise the last thing found in the way is
  // named.
  Reach reach{.obstacle = "it is off the stage"};
  for (const Vec2 point : points_in(area.cut_to(camera.view()))) {
    // Widgets come before colliders: a collider is looked for only where no widget takes the
    // point.
    const Component* taker = survey.widget_at(point);
    if (!taker && collider && !widget)
      taker = collider_under(camera.ray_through(camera.world_to_screen(point)), survey);
    // Without a widget or a collider of its own, the object counts as reached where no widget
    // takes the point, as both sides are then null.
    if (taker == (widget ? static_cast<const Component*>(widget) : collider)) return {.point = point};
    if (taker) reach.obstacle = "it is covered by " + unique_path(taker->object());
  }
  return reach;
}

Reach reach_after_scrolling(Object& object, const Component& responder, ScrollView& list, const Survey& survey) {
  // The wheel has to turn over a widget whose nearest list is this one, not over a cover or a list
  // nested inside it.
  const auto on_list = [&](Vec2 point) {
    const Widget* widget = survey.widget_at(point);
    return widget && widget->object().nearest_above<ScrollView>() == &list;
  };
  const std::vector<Vec2> points = points_in(list.world_area().cut_to(main_camera().view()));
  const auto wheel_point = std::ranges::find_if(points, on_list);
  if (wheel_point == points.end()) return {.obstacle = "its list is covered or off the stage"};

  // Only the content moves for the trial, so that a list in motion is not disturbed.
  const float offset = list.offset_showing(object.world_position());
  const Vec3 before = list.content->position();
  // Going from offset 2 to 5 gives a shift of 3, which moves the content 3 to the left or 3 up.
  const float shift = offset - list.offset();
  list.content->set_position(before +
                             (list.axis == ScrollView::Axis::Horizontal ? Vec3(-shift, 0, 0) : Vec3(0, shift, 0)));
  // Needs a survey of its own, because the caller's was made before the content moved.
  Reach trial = direct_reach(object, responder, Survey(main_camera().view()));
  list.content->set_position(before);
  // Leaves `point` empty on success, as the object can be pressed only after the caller has really
  // scrolled to `offset`.
  return trial.point ? Reach{.list = &list, .wheel_point = *wheel_point, .offset = offset} : trial;
}

}  // namespace

std::string unique_path(const Object& object) {
  int number = 1;
  // Inactive siblings count too, so switching one on or off does not renumber the rest.
  for (const Object* sibling : object.parent().children()) {
    if (sibling == &object) break;
    if (sibling->name() == object.name()) ++number;
  }
  const std::string own = number == 1 ? object.name() : fmt::format("{}#{}", object.name(), number);
  return object.at_top() ? own : unique_path(object.parent()) + "/" + own;
}

std::vector<Object*> active_objects(Object* top) {
  std::vector<Object*> objects;
  if (top) {
    collect_active(*top, objects);
    return objects;
  }
  for (const Object* root : {&world().scene(), &world().kept()}) {
    for (Object* child : root->children()) collect_active(*child, objects);
  }
  return objects;
}

std::vector<Object*> objects_matching(std::string_view query) {
  // Without a slash, `rfind` gives npos, and adding 1 wraps to 0, so the whole query is kept.
  const std::string_view last = query.substr(query.rfind('/') + 1);
  const std::string ending = fmt::format("/{}", query);
  std::vector<Object*> matches;
  for (Object* object : active_objects()) {
    // A quick filter before the costlier path. It compares only the start because the query may
    // end in a number: "Slot#2" still lets "Slot" through.
    if (!last.starts_with(object->name())) continue;
    const std::string path = unique_path(*object);
    if (path == query) return {object};
    if (path.ends_with(ending)) matches.push_back(object);
  }
  return matches;
}

std::string first_action(const Object& object) {
  for (const Component* component : object.components()) {
    const std::optional<PressResponse> response = component->doomed() ? std::nullopt : component->press_response();
    if (response && !response->actions.empty()) return response->actions.front().handler;
  }
  return {};
}

Reach reach_of(Object& object, const Survey& survey) {
  const Component* responder = ready_responder(object);
  if (!responder) return {.obstacle = "it is off or takes no presses"};
  if (object.held_by_pause()) return {.obstacle = "it is covered by a full-screen ad"};

  auto* list = object.nearest_above<ScrollView>();
  // An object inside the list's window is tried as it stands; if it is covered there, scrolling
  // may still bring it clear.
  if (!list || list->world_area().contains(object.world_position())) {
    Reach reach = direct_reach(object, *responder, survey);
    if (reach.point || !list) return reach;
  }
  return reach_after_scrolling(object, *responder, *list, survey);
}

}  // namespace pyxo::playtest
