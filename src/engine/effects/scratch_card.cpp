/*
 * Wears a cover off a sprite along the strokes of its inputs and reports how much is left.
 * on_frame() turns the places of the inputs into strokes, rub() raises the cells of a grid that
 * they touch, and covered_part() weighs that grid against the sprite's alpha. draw() turns the
 * same grid into a stencil texture, which is made anew only after a stroke has changed something.
 */
#include "engine/effects/scratch_card.h"

#include <numeric>

#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// The part of the brush's radius within which it takes the whole cover away.
constexpr float kBrushCore = 0.6F;

float distance_to_stroke(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  // A stroke without length has a `way` of zero; the lower bound then makes `along` 0, and the
  // distance is that to a single point.
  const float along = glm::dot(point - from, way) / std::max(glm::dot(way, way), 1e-9F);
  return glm::distance(point, from + way * std::clamp(along, 0.F, 1.F));
}

std::vector<float> alpha_by_cell(const Bitmap& picture, int cells) {
  std::vector<float> sums(static_cast<std::size_t>(cells) * cells);
  for (int y = 0; y < picture.height; ++y) {
    // The division must come before the last multiplication, as it rounds down to a whole row. In
    // a picture 128 high with 64 cells, y = 3 gives row 1, which starts at index 64.
    const int row = y * cells / picture.height * cells;
    for (int x = 0; x < picture.width; ++x) sums[row + x * cells / picture.width] += picture.at(x, y)[3];
  }
  return sums;
}

}  // namespace

void ScratchCard::on_start() {
  if (!sprite) return;
  weighed_ = sprite;
  // The task holds the sprite's pointer and not the card, so the sprite must outlive it.
  // Destroying the future waits for the task to end.
  weighing_ = std::async(std::launch::async, [picture = sprite] { return alpha_by_cell(picture->pixels(), kCells); });
}

// After 1, on_frame() takes no more strokes until the cover is put back. After 0, the next stroke
// that meets the sprite makes the grid again from zeros.
void ScratchCard::reset(float shown) {
  shown_.clear();
  all_shown_ = shown;
  progress.raise(1 - shown);
}

void ScratchCard::on_frame() {
  if (!sprite || all_shown_ == 1) return;
  last_places_.resize(inputs.size());
  bool changed = false;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const bool rubbing = input().pointer().held && inputs[i] && inputs[i]->active_in_scene();
    const std::optional<Vec2> place = rubbing ? object().to_local(inputs[i]->world_position()) : std::nullopt;
    // An input that is not rubbing leaves nothing here, so its next stroke starts as a dot and not
    // as a line from where the last one ended.
    const std::optional<Vec2> before = std::exchange(last_places_[i], place);
    if (place && rub(before.value_or(*place), *place)) changed = true;
  }
  if (!changed) return;
  stencil_.reset();
  progress.raise(covered_part());
}

bool ScratchCard::rub(Vec2 from, Vec2 to) {
  const Rect area = sprite->bounds;
  const Vec2 reach = brush_radius * brush_scale;
  const Rect touched = Rect{glm::min(from, to), glm::max(from, to)}.grown(reach);
  if (!touched.overlaps(area)) return false;

  shown_.resize(static_cast<std::size_t>(kCells) * kCells);
  const Vec2 corner{area.min.x, area.max.y};
  const Vec2 cell = area.size() * Vec2(1, -1) / static_cast<float>(kCells);
  bool changed = false;
  for (int row = 0; row < kCells; ++row) {
    for (int column = 0; column < kCells; ++column) {
      const Vec2 centre = corner + (Vec2(column, row) + 0.5F) * cell;
      if (!touched.contains(centre)) continue;
      // Dividing by the reach turns an oval brush into a circle of radius 1. At a distance of 0.6
      // or less the strength is 1, at 0.8 it is 0.5, and beyond 1 it is negative and loses to what
      // the cell has.
      const float distance = distance_to_stroke(centre / reach, from / reach, to / reach);
      const float strength = std::min((1 - distance) / (1 - kBrushCore), 1.F);
      float& shown = shown_[row * kCells + column];
      changed = changed || strength > shown;
      shown = std::max(shown, strength);
    }
  }
  return changed;
}

float ScratchCard::covered_part() {
  // get() waits if the task is still at work, and leaves the future invalid, so this happens once
  // for each start.
  if (weighing_.valid()) weights_ = weighing_.get();
  // The sprite may have been changed since.
  if (weighed_ != sprite || weights_.empty()) {
    weights_ = alpha_by_cell(sprite->pixels(), kCells);
    weighed_ = sprite;
  }
  const double whole = std::accumulate(weights_.begin(), weights_.end(), 0.0);
  // Needs the full grid, which rub() has made by the time it reports a change. Two cells that
  // weigh 300 and 100, with only the first shown, leave 1 - 300 / 400 = 0.25 covered.
  const double shown = std::inner_product(weights_.begin(), weights_.end(), shown_.begin(), 0.0);
  return whole > 0 ? std::max(static_cast<float>(1 - shown / whole), 0.F) : 0;
}

void ScratchCard::draw(const Drawing& drawing) const {
  if (shown_.empty()) return SpriteRenderer::draw(drawing);
  if (!stencil_) {
    Bitmap cells(kCells, kCells);
    for (std::size_t i = 0; i < shown_.size(); ++i) cells.bytes[i * 4 + 3] = static_cast<std::uint8_t>(shown_[i] * 255);
    stencil_ = std::make_shared<Texture>(cells);
  }
  drawing.list.use(Material("scratched").set("stencil", stencil_));
  drawing.list.rectangle(sprite->texture_for(drawing.pixels_per_unit), drawing.matrix, sprite->bounds,
                         DrawList::kUpright, premultiplied(drawing.color));
}

}  // namespace engine
