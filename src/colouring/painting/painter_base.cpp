/*
 * Keeps the state of a stroke and draws each new piece of it into a render texture.
 * continue_stroke turns a uv into a canvas pixel, joins it to the previous one, and hands the pair
 * to VectorGraphicDraw for a capsule or to LerpDraw for a row of stamps. The previous point lasts
 * from call to call until EndDraw. The look also depends on the blend factors that
 * apply_erase_mode leaves on the pen material, which LerpDraw reads back.
 */
#include "colouring/painting/painter_base.h"

#include <utility>

#include "engine/render/draw_list.h"

namespace pyxo::colouring {

void PainterBase::on_start() {
  if (isAutoInit) Init();
}

void PainterBase::set_isErase(bool erase) {
  if (std::exchange(m_isEraser, erase) != erase && m_inited) apply_erase_mode();
}

void PainterBase::apply_erase_mode() const {
  Material* pen = pen_material();
  if (!pen) return;
  float destination = kBlendOneMinusSourceAlpha;
  if (!m_isEraser && !draws_lines()) destination = style() == Style::Plain ? kBlendSourceAlpha : kBlendOne;
  pen->set("_Cutoff", 0.F).set("_BlendSrc", m_isEraser ? kBlendZero : kBlendSourceAlpha).set("_BlendDst", destination);
  if (draws_lines()) pen->set("_FactorA", m_isEraser ? kBlendZero : kBlendOne);
}

void PainterBase::ClearCanvas(const RenderTexturePtr& target) {
  if (const RenderTexturePtr& canvas = target ? target : m_rt) canvas->clear({});
}

void PainterBase::ResetCanvas(const RenderTexturePtr& target) {
  // The alpha of m_canvasColor is not used. White gives opaque white for the eraser and full
  // transparency otherwise, so the erase mode has to be set before the reset.
  const Color blank = premultiplied({Vec3(m_canvasColor), m_isEraser ? 1 : 0});
  if (const RenderTexturePtr& canvas = target ? target : m_rt) canvas->clear(blank);
}

void PainterBase::ShowScribbleComplete() {
  if (style() != Style::Scribble && style() != Style::Plain) return;
  m_isEraser ? ClearCanvas() : show_on_canvas(m_sourceTex);
}

void PainterBase::show_first_picture() { isShowSource ? show_on_canvas(m_sourceTex) : ResetCanvas(); }

void PainterBase::show_on_canvas(const TexturePtr& picture) const {
  // A canvas that is its own source picture is already right and is not copied onto itself.
  if (m_rt && picture && picture != m_rt) m_rt->copy_from(picture);
}

void PainterBase::continue_stroke(Vec2 uv, RenderTexture& target, bool drawOutside) {
  Material* pen = pen_material();
  if (!m_inited || !pen) return;
  const Vec2 point = uv_to_pixel(uv, canvas_size());
  // The first call only anchors the stroke: both points are then equal and nothing is drawn. A
  // mark for a mere tap has to come from ClickDraw.
  if (!std::exchange(m_isDrawing, true)) {
    m_prevMousePosition = point;
    past_last_stamp_ = 0;
  }
  const Vec2 previous = std::exchange(m_prevMousePosition, point);

  // Comes before the test for movement, so the colour goes on changing while the pointer rests.
  if (style() == Style::ColourfulLine && !advance_rainbow()) return;
  if (draws_lines()) pen->set("_Color", m_penColor);
  if (point == previous) return;

  DrawList list;
  list.use(*pen);
  useVectorGraphic ? VectorGraphicDraw(list, point, previous, drawOutside)
                   : LerpDraw(list, point, previous, drawOutside);
  target.draw(std::move(list));
}

bool PainterBase::advance_rainbow() {
  if (!palette_check_.passes(paintColorful.size() >= 2, *this, "the palette needs at least two colours")) return false;
  m_colorfulIndex %= paintColorful.size();  // The palette may have been changed for a shorter one.
  const float step = game_clock().frame_time * colorChangeRate;
  // Each frame covers a part of what is left to the target: at rate 1 and 0.02 seconds a frame, 2
  // percent. The clamp keeps a long frame from overshooting the colour.
  m_penColor = glm::mix(m_penColor, paintColorful[m_colorfulIndex], std::clamp(step, 0.F, 1.F));
  m_colorfulTime += step;
  if (m_colorfulTime > 1) {
    m_colorfulIndex = (m_colorfulIndex + 1) % paintColorful.size();
    m_colorfulTime = 0;
  }
  return true;
}

void PainterBase::LerpDraw(DrawList& list, Vec2 current, Vec2 previous, bool drawOutside) {
  const TexturePtr pen = pen_texture();
  if (!pen) return;
  const Vec2 size = pen->size() * brushScale;
  if (!usable_size(size) || !spacing_check_.passes(drawLerpDamp > 0, *this, "the spacing must be positive")) return;

  const float spacing = drawLerpDamp * std::min(size.x, size.y);
  // With a spacing of 10 and 3 pixels gone since the last stamp, the next is due after 7. A move
  // of 4 places none and raises the count to 7; a further move of 5 stamps after 3 and leaves 2.
  const float lead = evenSpacing ? std::max(spacing - past_last_stamp_, 0.F) : 0;
  const std::vector<Vec2> centres = steps_between(previous, current, spacing, lead);
  // A pen's shader gives nothing for a clear pixel of the pen. Unless the page is replaced by what comes, that leaves
  // it as it was, so only the rest of the pen need be drawn.
  const Material* ink = pen_material();
  const float behind = ink ? ink->get("_BlendDst", kBlendOneMinusSourceAlpha) : kBlendOneMinusSourceAlpha;
  // With source alpha as the destination factor, a clear pen pixel wipes the page beneath it, so
  // the whole stamp has to be drawn.
  const bool only_visible = behind == kBlendOne || behind == kBlendOneMinusSourceAlpha;
  for (const Vec2 centre : centres) {
    const Rect area = Rect::around(centre, size);
    if (!drawOutside && !Intersect(area, canvas_rect())) continue;
    only_visible ? list.stamp_visible(pen, area) : list.stamp(pen, area);
  }
  past_last_stamp_ =
      centres.empty() ? past_last_stamp_ + glm::distance(previous, current) : glm::distance(centres.back(), current);
}

// Builds a capsule from a disc at each end and a quad between them. A pen 40 wide at brushScale
// 0.5 gives a radius of 10; without a pen, brushScale is itself the radius.
void PainterBase::VectorGraphicDraw(DrawList& list, Vec2 current, Vec2 previous, bool drawOutside) {
  constexpr float kSlice = 0.2F;  // Radians.
  constexpr float kFullTurn = 6.28318F;
  const TexturePtr pen = pen_texture();
  const float radius = pen ? brushScale * pen->size().x / 2 : brushScale;
  const Vec2 dot(2 * radius);
  if (!usable_size(dot) || (!drawOutside && !Intersect(Rect::around(current, dot), canvas_rect()))) return;

  const auto vertex = [&](Vec2 point) { return Vertex{point, {0.5, 0.5}, m_penColor}; };
  const auto on_rim = [&](float angle) { return radius * Vec2(std::sin(angle), std::cos(angle)); };
  std::vector<Vertex> caps;
  // Runs from -0.2 to 6.4 radians, a little over a full turn, so the rim closes although 0.2 does
  // not divide the circle evenly.
  for (int slice = -1; kSlice * static_cast<float>(slice) < kFullTurn; ++slice) {
    const float angle = kSlice * static_cast<float>(slice);
    for (const Vec2 end : {previous, current}) {
      caps.insert(caps.end(), {vertex(end), vertex(end + on_rim(angle)), vertex(end + on_rim(angle + kSlice))});
    }
  }
  list.strip(nullptr, caps);

  const float length = glm::distance(previous, current);
  // Points that almost coincide would divide by nearly zero. A zero direction collapses the quad
  // and leaves just the discs.
  const Vec2 along = length > 1e-5F ? (current - previous) / length : Vec2(0);
  const Vec2 side = radius * Vec2(-along.y, along.x);
  list.quad(nullptr, vertex(previous + side), vertex(previous - side), vertex(current - side), vertex(current + side));
}

std::optional<Rect> PainterBase::stamp_area(Vec2 uv, Vec2 pixels, Vec2 stamp_size) {
  // Only the centre is tested, so a stamp may hang over the edge. The upper bounds are excluded:
  // with the default window, a uv of exactly 1 is refused.
  const bool in_window = m_uv.min.x <= uv.x && uv.x < m_uv.max.x && m_uv.min.y <= uv.y && uv.y < m_uv.max.y;
  if (!in_window || !usable_size(stamp_size)) return std::nullopt;
  return Rect::around(uv_to_pixel(uv, pixels), stamp_size);
}

bool PainterBase::usable_size(Vec2 stamp_size) {
  return size_check_.passes(stamp_size.x > 0 && stamp_size.y > 0, *this, "the stamp size must be positive");
}

}  // namespace pyxo::colouring
