/*
 * Paints into a render texture that a quad on the component's own object shows. Init makes the
 * texture, the material that shows it, the material that stamps into it, and the quad; Dispose
 * undoes this and lowers the guard, so that Init can run again. A point of the screen becomes a uv
 * in uv_under, which Drawing hands on to the stroke and ClickDraw turns into a single stamp.
 * Setters store their value first and touch a material, texture or quad only if it exists, so they
 * also work before Init.
 */
#include "colouring/painting/render_texture_painter.h"

#include "engine/render/mesh.h"

namespace pyxo::colouring {

void RenderTexturePainter::Init() {
  if (std::exchange(m_inited, true)) return;
  if (useSourceTexSize && m_sourceTex) {
    m_canvasWidth = m_sourceTex->width();
    m_canvasHeight = m_sourceTex->height();
  }
  // The order matters from here: the canvas material binds m_rt, the quad takes the canvas
  // material, and sort_quad needs the renderer that make_quad adds.
  m_rt = std::make_shared<RenderTexture>(m_canvasWidth, m_canvasHeight);
  make_canvas_material();
  make_pen_material();

  make_quad();
  sort_quad();
  show_first_picture();
}

MaterialPtr RenderTexturePainter::CreateMat(const std::string& shader, Color color, float source_factor,
                                            float destination_factor, float alpha, float cutoff) const {
  auto material = std::make_shared<Material>(shader);
  set_paint_properties(*material, color, source_factor, destination_factor, alpha, cutoff)
      .set("_CullMode", static_cast<float>(m_cullMode));
  return material;
}

void RenderTexturePainter::make_canvas_material() {
  const bool scribbles = paintType == PaintType::Scribble;
  // The line pen's blending already multiplies its colours by alpha as they are stamped, so the
  // canvas is added with a source factor of one, not multiplied a second time.
  if (draws_lines()) {
    m_canvasColor = kWhite;
    m_canvasMat = CreateMat(paintShader, kWhite, kBlendOne, kBlendOneMinusSourceAlpha, 1, 0);
  } else {
    m_canvasMat = CreateMat(scribbles ? scribbleShader : paintShader, m_canvasColor, kBlendSourceAlpha,
                            kBlendOneMinusSourceAlpha, 1, 0.02F);
  }
  // Kept in a field because paintType may change later, while refine must bind its new texture to
  // the slot this material was made with.
  canvas_slot_ = scribbles ? "_RenderTex" : "_MainTex";
  m_canvasMat->set(canvas_slot_, m_rt);
  if (scribbles) m_canvasMat->set("_SourceTex", m_sourceTex);
  if (m_maskTex) m_canvasMat->set("_MaskTex", m_maskTex);
}

void RenderTexturePainter::make_pen_material() {
  const auto pen = [&](float source_factor, float destination_factor, float alpha, float cutoff) {
    m_penMat = CreateMat(paintShader, m_penColor, source_factor, destination_factor, alpha, cutoff);
  };
  // Erasing comes before the paint type. Its source factor of zero adds no colour and only fades
  // what is there: a pen alpha of 0.25 takes a canvas value of 0.8 to 0.6.
  if (isErase()) {
    pen(kBlendZero, kBlendOneMinusSourceAlpha, 1, 0.01F);
    m_canvasColor.a = 1;
  } else if (draws_lines()) {
    pen(kBlendSourceAlpha, kBlendOneMinusSourceAlpha, m_penColor.a, 0);
  } else if (paintType == PaintType::None) {
    pen(kBlendSourceAlpha, kBlendOneMinusSourceAlpha, 1, 0.01F);
  } else if (paintType == PaintType::Scribble) {
    pen(kBlendSourceAlpha, kBlendOne, 1, 0.01F);
    m_canvasColor.a = 0;
  }
}

void RenderTexturePainter::Dispose() {
  m_inited = false;
  ResetCanvas();  // Someone else may still be showing it.
  m_rt.reset();
  object().remove<MeshRenderer>();
  m_canvasMat.reset();
  m_penMat.reset();
}

void RenderTexturePainter::on_destroy() {
  if (isAutoDestroy) Dispose();
}

void RenderTexturePainter::Drawing(Vec2 screen, const Camera* camera, bool drawOutside) {
  if (const std::optional<Vec2> uv = uv_under(screen, camera); uv && m_rt) continue_stroke(*uv, *m_rt, drawOutside);
}

void RenderTexturePainter::ClickDraw(Vec2 screen, const Camera* camera, TexturePtr pen, float penScale,
                                     const Material* drawMat, RenderTexturePtr rt) {
  if (!pen) pen = penTex;
  if (!rt) rt = m_rt;
  const std::optional<Vec2> uv = uv_under(screen, camera);
  if (!m_penMat || !pen || !uv) return;
  const std::optional<Rect> area = stamp_area(*uv, canvas_size(), pen->size() * penScale);
  if (!area || !Intersect(*area, canvas_rect())) return;

  // Brings the pen material up to the present colour. A drawMat from the caller keeps whatever
  // colour it has.
  m_penMat->set("_Color", m_penColor);
  // A target of another size stands for the whole of this canvas.
  const Vec2 stretch = rt->size() / canvas_size();
  // With a canvas of 512 and a target of 1024, stretch is 2, and a stamp from 100 to 140 lands
  // from 200 to 280.
  stamp_into(*rt, pen, {area->min * stretch, area->max * stretch}, drawMat ? *drawMat : *m_penMat);
}

std::optional<Vec2> RenderTexturePainter::SpriteHitPoint2UV(Vec2 world) const {
  const std::optional<Vec2> local = object().to_local(world);
  return local ? std::optional(local_to_uv(*local)) : std::nullopt;
}

std::optional<Vec2> RenderTexturePainter::uv_under(Vec2 screen, const Camera* camera) const {
  return SpriteHitPoint2UV((camera ? *camera : main_camera()).screen_to_world(screen));
}

void RenderTexturePainter::tell_canvas(const std::string& property, Material::Value value) const {
  if (m_canvasMat) m_canvasMat->set(property, std::move(value));
}

void RenderTexturePainter::resize(int width, int height) {
  if (std::min(width, height) < 2 || canvas_size() == Vec2(width, height)) return;
  m_canvasWidth = width;
  m_canvasHeight = height;
  // Resized in place, so the canvas material's binding still holds. Before Init only the numbers
  // change, and Init makes its texture from them unless a source picture sets the size.
  if (m_rt) m_rt->resize(width, height);
}

void RenderTexturePainter::refine(int width, int height) {
  if (!m_rt || std::min(width, height) < 2 || canvas_size() == Vec2(width, height)) return;
  const Vec2 was = canvas_size();
  // A new texture, since resizing the old one would lose the picture that is copied here.
  const auto finer = std::make_shared<RenderTexture>(width, height);
  finer->copy_from(m_rt);
  m_rt = finer;
  m_canvasWidth = width;
  m_canvasHeight = height;
  tell_canvas(canvas_slot_, m_rt);
  make_quad();
  // Going from 512 to 1024 pixels doubles the quad from 5.12 to 10.24 units, so the scale is
  // halved.
  object().set_scale(object().scale() * Vec3(was / canvas_size(), 1));
  EndDraw();
}

void RenderTexturePainter::make_quad() const {
  auto& quad = object().get_or_add<MeshRenderer>();
  quad.mesh = std::make_shared<Mesh>(Mesh::quad(Rect::around({}, canvas_size() / kCanvasPixelsPerUnit)));
  quad.material = m_canvasMat;
}

void RenderTexturePainter::set_sortingLayerName(std::string name) {
  m_SortingLayerName = std::move(name);
  sort_quad();
}

void RenderTexturePainter::set_sortingOrder(int order) {
  m_SortingOrder = order;
  sort_quad();
}

void RenderTexturePainter::sort_quad() const {
  if (auto* quad = object().try_get<MeshRenderer>()) {
    quad->set_layer(m_SortingLayerName);
    quad->order = m_SortingOrder;
  }
}

void RenderTexturePainter::paint_lines(bool colourful) {
  // Only the type changes here; both materials stay as Init made them.
  paintType = colourful ? PaintType::DrawColorfulLine : PaintType::DrawLine;
}

PainterBase::Style RenderTexturePainter::style() const {
  switch (paintType) {
    case PaintType::Scribble: return Style::Scribble;
    case PaintType::DrawLine: return Style::Line;
    case PaintType::DrawColorfulLine: return Style::ColourfulLine;
    case PaintType::None: return Style::Plain;
  }
  return Style::Unknown;
}

}  // namespace pyxo::colouring
