/*
 * Draws a sprite or a plain rectangle, stretched and filled in part. `draw` hands the untouched
 * case to the base class, and otherwise picks a texture and passes it to the nine-cell or the pie
 * drawing. Both start from `area()`, the rectangle before `placed` is applied.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/render/draw_list.h"

namespace engine {

Rect Image::area() const {
  if (size) return Rect::around({}, *size);
  return sprite ? sprite->bounds : Rect{};
}

// A partly filled image still reports its whole area; only a fill of 0 or less gives an empty one.
Rect Image::bounds() const { return fill > 0 ? transformed(placed(Mat4(1)), area()) : Rect{}; }

void Image::draw(const Drawing& drawing) const {
  if (sprite && !size && fill >= 1) return SpriteRenderer::draw(drawing);
  if (!choose_material(drawing)) return;

  TexturePtr texture;
  if (sprite) {
    // Corners of a bordered sprite are not enlarged, so it needs no finer texture. Without a
    // border, a 1 by 1 sprite drawn 3 by 2 asks for 3 times the pixels.
    const Vec2 stretch = sprite->border > 0 ? Vec2(1) : area().size() / sprite->bounds.size();
    texture = sprite->texture_for(drawing.pixels_per_unit * std::max(stretch.x, stretch.y));
  }
  fill_direction == Fill::Clockwise&& fill < 1 ? draw_pie(drawing, texture) : draw_sliced(drawing, texture);
}

void Image::draw_sliced(const Drawing& drawing, const TexturePtr& texture) const {
  const Rect whole = area();
  Rect filled = whole;
  const int axis = fill_direction == Fill::Upwards ? 1 : 0;
  // Held at 1, since a larger fill would reach beyond the rectangle.
  filled.max[axis] = glm::mix(whole.min[axis], whole.max[axis], std::min(fill, 1.F));

  // Three by three cells. In a rectangle too small for them, the corners shrink and keep their shape.
  const float border = sprite ? sprite->border : 0;
  const float edge = std::min({border, whole.size().x / 2, whole.size().y / 2});
  const Vec2 uv_edge = sprite ? border / sprite->bounds.size() : Vec2(0);
  const std::array<Vec2, 4> cuts{whole.min, whole.min + edge, whole.max - edge, whole.max};
  // The second coordinate runs downwards in the texture while rows go upwards, so it falls from 1
  // to 0.
  const std::array<Vec2, 4> uv_cuts{Vec2(0, 1), {uv_edge.x, 1 - uv_edge.y}, {1 - uv_edge.x, uv_edge.y}, {1, 0}};

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell_of = [&](const std::array<Vec2, 4>& lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      const Rect cell = cell_of(cuts);
      const Rect part = cell.cut_to(filled);
      if (part.empty()) continue;
      Rect uv = cell_of(uv_cuts);
      // The fill cuts away the right or the top, so the lower left corner of the cell stays put. A
      // cell 2 wide cut to 0.5 shows the first quarter of its texture part.
      uv.max = uv.min + uv.size() * part.size() / cell.size();
      drawing.list.rectangle(texture, placed(drawing.matrix), part, uv, premultiplied(drawing.color));
    }
  }
}

void Image::draw_pie(const Drawing& drawing, const TexturePtr& texture) const {
  const Rect whole = area();
  const Mat4 matrix = placed(drawing.matrix);
  const auto vertex = [&](Vec2 side) {  // From -1 to 1 across the rectangle.
    return Vertex{transformed(matrix, whole.centre() + side * whole.size() / 2.F),
                  {(1 + side.x) / 2, (1 - side.y) / 2},
                  premultiplied(drawing.color)};
  };
  const auto on_edge = [&](float eighths) {
    const Vec2 way{std::sin(glm::radians(eighths * 45)), std::cos(glm::radians(eighths * 45))};
    // Dividing by the longer side pushes the point out to the square: at 45 degrees, (0.71, 0.71)
    // becomes (1, 1).
    return vertex(way / std::max(std::abs(way.x), std::abs(way.y)));
  };
  // Steps of an eighth put the corners at triangle ends, so outer edges stay straight. A fill of
  // 0.3 is 2.4 eighths: two whole triangles and one that stops at 2.4.
  for (int eighth = 0; static_cast<float>(eighth) < fill * 8; ++eighth) {
    const auto from = static_cast<float>(eighth);
    drawing.list.triangles(texture, std::array{vertex({0, 0}), on_edge(from), on_edge(std::min(from + 1, fill * 8))});
  }
}

void RawImage::draw(const Drawing& drawing) const {
  if (material) drawing.list.use(*material);
  drawing.list.rectangle(texture, drawing.matrix, bounds(), DrawList::kUpright, premultiplied(drawing.color));
}

}  // namespace engine
