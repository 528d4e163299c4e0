/*
 * Measures how much of a shape has been covered by a pen. The shape is a grid of points; strokes
 * and clicks take away the points near them, and progress is the share that has gone. Reset loads
 * the working points and the pen size, and must run after the data changes.
 */
#include "colouring/painting/check_points.h"

namespace pyxo::colouring {

void CheckPointTracker::on_start() {
  m_painter = own_painter();
  Reset();
}

// With 200 points and 50 left this gives 0.75; with no points it gives 0 and does not divide.
float CheckPointTracker::Progress() const {
  return m_totalCount == 0 ? 0 : 1 - static_cast<float>(m_checkPoints->size()) / static_cast<float>(m_totalCount);
}

void CheckPointTracker::Reset() {
  if (checkData) {
    Points& all = checkData->checkPoints;
    m_totalCount = all.size();
    // A copy leaves the data whole for the next Reset. Otherwise the pointer shares ownership of
    // checkData and points into it, so strokes remove points from the data itself.
    m_checkPoints = canResetData ? std::make_shared<Points>(all) : std::shared_ptr<Points>(checkData, &all);
    m_removePoints.clear();
  }
  if (const TexturePtr pen = m_painter ? m_painter->pen_texture() : nullptr) {
    m_lerpSize = m_painter->brushScale * pen->size() / (2 * m_painter->pixels_per_unit());
  }
}

void CheckPointTracker::Drawing(Vec2 screen, const Camera* camera) {
  const std::optional<Vec2> point = local_point(screen, camera);
  if (!point) return;
  // The first point of a stroke becomes its own predecessor, so LerpDraw finds no distance and
  // takes nothing until the pointer moves.
  if (!std::exchange(m_isDown, true)) m_prevMousePosition = *point;
  LerpDraw(*point, std::exchange(m_prevMousePosition, *point));
}

void CheckPointTracker::LerpDraw(Vec2 current, Vec2 previous) {
  if (current == previous || !has_size()) return;
  for (const Vec2 centre : steps_between(previous, current, step())) take_near(centre, *m_checkPoints);
}

void CheckPointTracker::ClickDraw(Vec2 screen, const Camera* camera, bool isReverse) {
  const std::optional<Vec2> point = local_point(screen, camera);
  if (!point || !has_size()) return;
  // Points move between the two lists, so a reverse click can bring back what a click took. What a
  // stroke took is not kept, so a reverse click cannot restore it.
  Points& from = isReverse ? m_removePoints : *m_checkPoints;
  Points& to = isReverse ? *m_checkPoints : m_removePoints;
  std::ranges::copy(take_near(*point, from), std::back_inserter(to));
}

CheckPointTracker::Points CheckPointTracker::take_near(Vec2 centre, Points& points) const {
  // Centres one step apart have circles of radius 0.75 step, which overlap, so the line between
  // them is covered without a gap.
  const auto covered = [&, radius = 0.75F * step()](Vec2 point) { return glm::distance(point, centre) < radius; };
  Points taken;
  std::ranges::copy_if(points, std::back_inserter(taken), covered);
  std::erase_if(points, covered);
  return taken;
}

void CheckPointTracker::SetDataByTexture(const Bitmap& texture, const Texture& pen, float brushScale,
                                         std::uint8_t minAlpha) {
  // A pen 40 pixels wide at scale 0.5 gives 5 before the factor; fractions are cut off. A grid of
  // 0 would keep the loops below from advancing.
  const glm::ivec2 grid = glm::ivec2(pen.size() * brushScale * 0.25F) * grid_factor();
  if (grid.x < 1 || grid.y < 1) {
    return log::error("{}: the grid step must be positive, which takes a pen of 4 pixels or more", object().path());
  }
  checkData = new_data();
  checkData->gridSize = grid;
  const glm::ivec2 middle(texture.width / 2, texture.height / 2);
  for (int y = 0; y < texture.height; y += grid.y) {  // Upwards from the bottom row.
    for (int x = 0; x < texture.width; x += grid.x) {
      // y counts from the bottom and the bitmap's rows from the top: at height 100, y = 0 reads
      // row 99.
      if (texture.at(x, texture.height - 1 - y)[3] <= minAlpha) continue;
      checkData->checkPoints.push_back(Vec2(x - middle.x, y - middle.y) / kCanvasPixelsPerUnit);
    }
  }
  Reset();
}

bool CheckPointTracker::has_size() {
  return size_check_.passes(step() > 0, *this, "the check size must be positive, which takes a painter with a pen");
}

std::optional<Vec2> CheckPointTracker::local_point(Vec2 screen, const Camera* camera) const {
  return object().to_local((camera ? *camera : main_camera()).screen_to_world(screen));
}

}  // namespace pyxo::colouring
