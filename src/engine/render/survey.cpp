/*
 * Flattens the scene's tree, and that of the kept objects, into two sorted lists, one to draw and
 * one to search for presses. The walk hands fading, clipping and the governing canvas down from
 * parent to child, and gives each entry a rank; sorting by rank then settles what is in front.
 * Drawing runs through its list from the back, searching for a widget from the front.
 */
#include "engine/render/survey.h"

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

template <class T>
const T* live(const Object& object) {
  const T* component = object.try_get<T>();
  return component && component->live() ? component : nullptr;
}

template <class T>
void sort_back_to_front(std::vector<Survey::Entry<T>>& entries) {
  // The sort is not stable, but no two ranks are equal, since each takes a fresh sequence number.
  std::ranges::sort(entries, [](const auto& a, const auto& b) { return a.placement.rank < b.placement.rank; });
}

}  // namespace

Survey::Survey(const Rect& view) : view_(view) {
  Canvas::follow_camera();
  visit(world().scene(), {}, nullptr);
  visit(world().kept(), {}, nullptr);
  sort_back_to_front(visuals_);
  sort_back_to_front(widgets_);
}

void Survey::visit(const Object& object, Placement placement, const Sorted* canvas) {
  if (!object.active() || object.doomed()) return;
  if (const auto* own_canvas = live<Canvas>(object)) canvas = own_canvas;
  if (const auto* group = live<CanvasGroup>(object)) placement.alpha *= group->alpha;

  const auto rank_by = [&](const Sorted& own) {
    const Sorted& sorted = canvas ? *canvas : own;
    // A greater z is further away: 5 becomes -5 and sorts before the -1 of an object at 1. Inside
    // a canvas depth is level, so the sequence decides.
    placement.rank = {sorted.layer_rank(), sorted.order, canvas ? 0 : -object.world_position().z, sequence_++};
  };
  const ScrollView* window = nullptr;
  for (const auto& component : object.components_) {
    if (!component->live()) continue;
    if (auto* visual = dynamic_cast<Visual*>(component.get())) {
      const Rect covered = transformed(object.world_matrix(), visual->bounds());
      if (placement.alpha * visual->color.a <= 0 || !covered.overlaps(placement.clip.value_or(view_))) continue;
      rank_by(*visual);
      visuals_.push_back({visual, placement});
    } else if (auto* widget = dynamic_cast<Widget*>(component.get())) {
      // A widget ranks with the visual on its own object, so that presses follow what is seen;
      // without one it takes the default layer and order.
      const auto* look = object.try_get<Visual>();
      rank_by(look ? static_cast<const Sorted&>(*look) : Sorted());
      widgets_.push_back({widget, placement});
      if (!window) window = dynamic_cast<const ScrollView*>(widget);
    }
  }

  // Set only after the object's own components are listed, so a scroll view clips its children but
  // not itself. Nested windows narrow the clip further.
  if (window) placement.clip = window->world_area().cut_to(placement.clip.value_or(view_));
  for (const auto& child : object.children_) visit(*child, placement, canvas);
}

Widget* Survey::widget_at(Vec2 point) const {
  for (std::size_t i = widgets_.size(); i-- > 0;) {
    const auto& [widget, placement] = widgets_[i];
    if (placement.clip && !placement.clip->contains(point)) continue;
    if (widget->covers(point) && !widget->object().held_by_pause()) return widget;
  }
  return nullptr;
}

int Survey::depth_of(const Object& object) const {
  const auto entry = std::ranges::find_if(visuals_, [&](const auto& e) { return &e.component->object() == &object; });
  return entry == visuals_.end() ? -1 : static_cast<int>(entry - visuals_.begin());
}

void Survey::draw(DrawList& list, float pixels_per_world_unit) const {
  const auto fills_the_stage = [this](const Entry<Visual>& entry) {
    const Visual& visual = *entry.component;
    const Mat4& matrix = visual.object().world_matrix();
    if (!visual.solid() || visual.color.a * entry.placement.alpha < 1 || entry.placement.clip || !upright(matrix))
      return false;
    // The slight growth keeps rounding at the edges from disqualifying a picture that just fills
    // the view.
    return view_.cut_to(transformed(matrix, visual.bounds()).grown(Vec2(1e-3F))) == view_;
  };
  // What lies behind a full-screen picture, such as an ad, is not drawn at all.
  const auto cover = std::find_if(visuals_.rbegin(), visuals_.rend(), fills_the_stage);
  // A reverse iterator's base lies one past its element, so stepping back includes the cover
  // itself: with the cover at 3 of 5, entries 3 and 4 are drawn.
  for (const Entry<Visual>& entry :
       std::span(cover == visuals_.rend() ? visuals_.begin() : cover.base() - 1, visuals_.end())) {
    Visual& visual = *entry.component;
    const Mat4& matrix = visual.object().world_matrix();
    // The longer axis counts: scaled 2 by 1 at 50 pixels a unit, the visual is told 100.
    const float magnification = std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
    const Color color{Vec3(visual.color), visual.color.a * entry.placement.alpha};
    list.clip_to(entry.placement.clip);
    list.use_plain();
    // One that cannot be drawn is switched off, so that it is reported once and not in every frame.
    if (!guarded(typeid(visual), [&] { visual.draw({list, matrix, color, pixels_per_world_unit * magnification}); })) {
      visual.set_enabled(false);
    }
  }
}

}  // namespace engine
