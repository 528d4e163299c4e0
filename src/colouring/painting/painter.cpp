/*
 * Turns positions into marks on a render texture through the scene's materials. Init binds the
 * textures to those materials and has to come before Drawing, while ClickDraw and DrawRT2OtherRT
 * need only their own inputs. Strokes and clicks both go through uv_at, which places the position
 * on the quad or on a mesh. A stroke then continues in the base class, which remembers its
 * previous point, and a click is stamped directly.
 */
#include "colouring/painting/painter.h"

namespace pyxo::colouring {

void Painter::Init() {
  if (m_inited) return;
  // Checked before m_inited is set, so Init can be called again once the materials are there.
  if (!penMat || !canvasMat) return log::error("Pen And CanvasMat is Null.");
  m_inited = true;
  m_canvasColor = canvasMat->get("_Color", m_canvasColor);
  if (paintType == PaintType::ScribbleOverlay && !canvasMat2) return log::error("canvasMat2 is Null.");

  // The canvas has to exist before it is bound below. One that was handed in is kept.
  make_if_missing(m_rt);
  if (paintType == PaintType::Scribble) {
    canvasMat->set("_SourceTex", m_sourceTex).set("_RenderTex", m_rt);
  } else {
    canvasMat->set("_MainTex", m_rt);
  }
  paintType == PaintType::ScribbleOverlay ? prepare_overlay() : apply_erase_mode();
  if (m_isUiCanvas) object().get<RawImage>().texture = m_rt;
  show_first_picture();
}

void Painter::make_if_missing(RenderTexturePtr& texture) const {
  if (texture) return;
  texture = std::make_shared<RenderTexture>(m_renderTexWidth, m_renderTexHeight);
  if (m_renderTexMipmap) texture->use_mipmaps();
}

void Painter::prepare_overlay() {
  make_if_missing(m_rt2);
  // The target is never null here, which matters because ClearCanvas would otherwise fall back to
  // the main canvas. A texture that was handed in is emptied too.
  ClearCanvas(m_rt2);
  penMat->set("_BlendSrc", kBlendSourceAlpha).set("_BlendDst", kBlendOneMinusSourceAlpha);
  canvasMat2->set("_SourceTex", m_sourceTex).set("_RenderTex", m_rt2);
  canvasMat2->set("_BlendSrc", kBlendOne).set("_BlendDst", kBlendZero);
}

// The base class converts uv to pixels by canvas_size, not by the target's size, so a target
// should be as large as the painter's canvas.
void Painter::Drawing(Vec2 position, const Camera* camera, const RenderTexturePtr& target, bool drawOutside,
                      bool posIsInRectangle) {
  if (!m_inited || !target) return;
  if (const std::optional<Vec2> uv = uv_at(position, camera, posIsInRectangle)) {
    continue_stroke(*uv, *target, drawOutside);
  }
}

void Painter::ClickDraw(Vec2 position, const Camera* camera, TexturePtr pen, float penScale, const Material* drawMat,
                        RenderTexturePtr rt, bool posIsInRectangle) {
  if (!pen) pen = pen_texture();
  if (!rt) rt = m_rt;
  // Unlike a stroke, a single stamp needs no Init: only a pen and something to stamp into.
  if (!penMat || !pen || !rt) return;
  const std::optional<Vec2> uv = uv_at(position, camera ? camera : &main_camera(), posIsInRectangle);
  // The size comes from penScale alone, and brushScale counts only where the caller passes it, as
  // stamp_at does. A pen of 64 by 64 at 0.5 stamps 32 by 32 pixels.
  const std::optional<Rect> area = uv ? stamp_area(*uv, rt->size(), pen->size() * penScale) : std::nullopt;
  if (!area) return;
  penMat->set("_Color", m_penColor);
  stamp_into(*rt, pen, *area, drawMat ? *drawMat : *penMat);
}

void Painter::DrawRT2OtherRT(const RenderTexturePtr& source, const RenderTexturePtr& target,
                             const Material* drawMat) const {
  if (!drawMat) drawMat = penMat.get();
  if (source && target && drawMat) stamp_into(*target, source, {{0, 0}, target->size()}, *drawMat);
}

Material& Painter::SetMat(Material& material, const std::string& /*shader*/, Color color, float source_factor,
                          float destination_factor, float alpha, float cutoff) {
  return set_paint_properties(material, color, source_factor, destination_factor, alpha, cutoff);
}

std::optional<Vec2> Painter::point_in_rectangle(Vec2 screen) const {
  return object().to_local(main_camera().screen_to_world(screen));
}

// With colliders the position is always a screen point that needs a camera, whatever
// posIsInRectangle says. On a quad the uv is not limited to 0 to 1, so a stroke can leave the
// canvas and come back. On a UI canvas 256 wide, a local x of 64 gives 64 / 256 + 0.5 = 0.75.
std::optional<Vec2> Painter::uv_at(Vec2 position, const Camera* camera, bool posIsInRectangle) {
  if (m_colliders.empty() && posIsInRectangle) return local_to_uv(position);
  if (!camera) return std::nullopt;
  if (!m_colliders.empty()) return uv_on_meshes(camera->ray_through(position));
  const std::optional<Vec2> local = object().to_local(camera->screen_to_world(position));
  return local ? std::optional(local_to_uv(*local)) : std::nullopt;
}

// A ray that hits nothing ends the stroke, so that no line is drawn across the gap when the
// pointer returns to a mesh.
std::optional<Vec2> Painter::uv_on_meshes(const Ray& ray) {
  const std::optional<Hit> hit = ray_cast(ray);
  if (!hit) {
    EndDraw();
    return std::nullopt;
  }
  // Whatever else is in the way only hides the meshes: the stroke goes on where they come out again.
  const bool ours = std::ranges::any_of(m_colliders, [&](const auto& mesh) { return mesh.get() == hit->collider; });
  return ours ? std::optional(hit->uv) : std::nullopt;
}

// The overlay material comes first because, where there is one, it is what lays the source picture
// down.
void Painter::set_sourceTex(TexturePtr texture) {
  m_sourceTex = std::move(texture);
  if (const MaterialPtr& reader = canvasMat2 ? canvasMat2 : canvasMat) reader->set("_SourceTex", m_sourceTex);
}

void Painter::set_renderTexture(RenderTexturePtr texture) {
  m_rt = std::move(texture);
  if (canvasMat) canvasMat->set("_RenderTex", m_rt);
}

void Painter::set_renderTexture2(RenderTexturePtr texture) {
  m_rt2 = std::move(texture);
  if (canvasMat2) canvasMat2->set("_RenderTex", m_rt2);
}

void Painter::set_pen_texture(TexturePtr texture) {
  if (penMat) penMat->set("_MainTex", std::move(texture));
}

void Painter::paint_lines(bool colourful) { paintType = colourful ? PaintType::DrawColorfulLine : PaintType::DrawLine; }

PainterBase::Style Painter::style() const {
  switch (paintType) {
    case PaintType::Scribble:
    case PaintType::ScribbleOverlay: return Style::Scribble;
    case PaintType::DrawLine: return Style::Line;
    case PaintType::DrawColorfulLine: return Style::ColourfulLine;
    case PaintType::None: return Style::Plain;
  }
  // Reached only by a number outside the enum. ShowScribbleComplete ignores such a style, and
  // apply_erase_mode blends it as it does Scribble.
  return Style::Unknown;
}

}  // namespace pyxo::colouring
