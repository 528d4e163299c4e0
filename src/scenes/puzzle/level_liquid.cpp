#include "scenes/puzzle/level_liquid.h"

#include "engine/render/draw_list.h"

namespace pyxo::scenery::puzzle {
namespace {

using colouring::Liquid;

using Polygon = std::vector<Vec2>;

/// The inside of the bottle, where its liquids may be, in its own units (see assets/art/puzzle/bottle.svg). It is
/// convex, and its foot is rounded like the cap of the lowest liquid.
const Polygon& inside() {
  static const Polygon shape = [] {
    constexpr float kHalfWidth = 0.62F;
    constexpr float kFoot = 0.28F;
    constexpr int kSteps = 6;
    Polygon points;
    for (const float side : {-1.F, 1.F}) {
      const Vec2 centre{side * (kHalfWidth - kFoot), kFoot};
      for (int step = 0; step <= kSteps; ++step) {
        const float turn = glm::radians((side < 0 ? 180 : 270) + 90.F * static_cast<float>(step) / kSteps);
        points.push_back(centre + kFoot * Vec2(std::cos(turn), std::sin(turn)));
      }
    }
    for (const Vec2 corner : {Vec2(0.62, 3.42), Vec2(0.4, 3.98), Vec2(0.4, 4.3)}) points.push_back(corner);
    for (const Vec2 corner : {Vec2(-0.4, 4.3), Vec2(-0.4, 3.98), Vec2(-0.62, 3.42)}) points.push_back(corner);
    return points;
  }();
  return shape;
}

/// The part of a convex shape where dot(point, up) <= level.
Polygon below(const Polygon& shape, Vec2 up, float level) {
  Polygon part;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const Vec2 from = shape[i];
    const Vec2 to = shape[(i + 1) % shape.size()];
    const float above_from = glm::dot(from, up) - level;
    const float above_to = glm::dot(to, up) - level;
    if (above_from <= 0) part.push_back(from);
    if ((above_from < 0 && above_to > 0) || (above_from > 0 && above_to < 0)) {
      part.push_back(glm::mix(from, to, above_from / (above_from - above_to)));
    }
  }
  return part;
}

float area_of(const Polygon& shape) {
  float twice = 0;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const Vec2 from = shape[i];
    const Vec2 to = shape[(i + 1) % shape.size()];
    twice += from.x * to.y - to.x * from.y;
  }
  return std::abs(twice) / 2;
}

/// The level, along `up`, below which the inside holds that much.
float level_holding(float area, Vec2 up) {
  float low = std::numeric_limits<float>::max();
  float high = std::numeric_limits<float>::lowest();
  for (const Vec2 point : inside()) {
    low = std::min(low, glm::dot(point, up));
    high = std::max(high, glm::dot(point, up));
  }
  for (int halving = 0; halving < 30; ++halving) {
    const float middle = (low + high) / 2;
    (area_of(below(inside(), up, middle)) < area ? low : high) = middle;
  }
  return (low + high) / 2;
}

/// Where a layer of liquid ends, in the space of the bottle's contents. A spray can's paint shrinks as it is used.
float top_of(const Liquid& liquid) {
  const Object& body = liquid.Renderer().object();
  return liquid.object().position().y + liquid.colorScaler->scale().y * (body.position().y + body.scale().y);
}

/// How far up the world each of an object's axes goes.
Vec2 rise_of(const Mat4& matrix) { return {matrix[0].y, matrix[1].y}; }

}  // namespace

void LevelLiquid::on_late_frame() {
  const Vec2 rise = rise_of(object().world_matrix());
  leaning_ = std::abs(rise.x) > 1e-4F * glm::length(rise);
  set_layer(glass->layer());
  for (const Handle<Liquid>& liquid : bottle->Liquids()) {
    liquid->Renderer().set_enabled(!leaning_);
    liquid->_bottomRenderer->set_enabled(!leaning_);
  }
}

Rect LevelLiquid::bounds() const {
  if (!leaning_) return {};
  Rect all{inside().front(), inside().front()};
  for (const Vec2 point : inside()) all = {glm::min(all.min, point), glm::max(all.max, point)};
  return all;
}

void LevelLiquid::draw(const Drawing& drawing) const {
  const Vec2 rise = rise_of(drawing.matrix);
  if (!leaning_ || glm::length(rise) < 1e-6F) return;
  const Vec2 up = glm::normalize(rise);
  drawing.list.use_plain();
  Polygon rest = inside();
  for (const Handle<Liquid>& liquid : bottle->Liquids()) {
    const float level = level_holding(area_of(below(inside(), {0, 1}, top_of(*liquid))), up);
    const Polygon slice = below(rest, up, level);
    rest = below(rest, -up, -level);
    const Color colour = premultiplied(drawing.color * liquid->Renderer().color);
    std::vector<Vertex> corners;
    for (std::size_t i = 2; i < slice.size(); ++i) {
      for (const Vec2 corner : {slice[0], slice[i - 1], slice[i]}) {
        corners.push_back({drawing.matrix * Vec4(corner, 0, 1), {}, colour});
      }
    }
    drawing.list.triangles(nullptr, corners);
  }
}

}  // namespace pyxo::scenery::puzzle
