#pragma once

#include "colouring/painting/painter_base.h"

namespace pyxo::colouring {

/// The painter that makes everything itself: its canvas, its two materials, and the quad that shows the canvas on its
/// own object.
class RenderTexturePainter : public PainterBase {
 public:
  enum class PaintType { Scribble = 0, DrawLine = 1, DrawColorfulLine = 2, None = 100 };

  RenderTexturePainter() { m_penColor = {1, 0, 0, 1}; }

  /// With a source picture, the canvas takes its size.
  bool useSourceTexSize = true;
  PaintType paintType = PaintType::Scribble;
  TexturePtr penTex;
  std::string paintShader = "paint";
  std::string scribbleShader = "scribble";
  /// 0 culls nothing, 1 the front and 2 the back.
  int m_cullMode = 2;

  void Init() override;
  /// Frees what `Init` made, which may then be called again.
  void Dispose();

  /// Continues the stroke to a point of the screen. No camera means the main one.
  void Drawing(Vec2 screen, const Camera* camera = nullptr, bool drawOutside = false);
  /// One stamp, apart from any stroke. What is left empty is the painter's own.
  void ClickDraw(Vec2 screen, const Camera* camera = nullptr, TexturePtr pen = nullptr, float penScale = 1,
                 const Material* drawMat = nullptr, RenderTexturePtr rt = nullptr);
  /// Nothing while the object is scaled to nothing.
  std::optional<Vec2> SpriteHitPoint2UV(Vec2 world) const;
  /// Gives an inited canvas another number of pixels, with its picture stretched to fit, and keeps the quad as large
  /// in the world by scaling the object. A stroke under way goes on from where the pointer is next.
  void refine(int width, int height);

  const MaterialPtr& penMat() const { return m_penMat; }
  const MaterialPtr& canvasMat() const { return m_canvasMat; }

  // Each setter also reaches the canvas, its material or its renderer, once they exist.

  Color canvasColor() const { return m_canvasColor; }
  void set_canvasColor(Color color) { tell_canvas("_Color", m_canvasColor = color); }
  float canvasAlpha() const { return m_canvasColor.a; }
  void set_canvasAlpha(float alpha) { tell_canvas("_Alpha", m_canvasColor.a = alpha); }
  const TexturePtr& sourceTexture() const { return m_sourceTex; }
  void set_sourceTexture(TexturePtr texture) { tell_canvas("_SourceTex", m_sourceTex = std::move(texture)); }
  const TexturePtr& maskTexture() const { return m_maskTex; }
  void set_maskTexture(TexturePtr texture) { tell_canvas("_MaskTex", m_maskTex = std::move(texture)); }
  /// A side below 2 pixels is ignored. Resizing loses the picture, and leaves the quad as it is.
  int canvasWidth() const { return m_canvasWidth; }
  void set_canvasWidth(int width) { resize(width, m_canvasHeight); }
  int canvasHeight() const { return m_canvasHeight; }
  void set_canvasHeight(int height) { resize(m_canvasWidth, height); }
  const std::string& sortingLayerName() const { return m_SortingLayerName; }
  void set_sortingLayerName(std::string name);
  int sortingOrder() const { return m_SortingOrder; }
  void set_sortingOrder(int order);

  Material* pen_material() const override { return m_penMat.get(); }
  TexturePtr pen_texture() const override { return penTex; }
  void set_pen_texture(TexturePtr texture) override { penTex = std::move(texture); }
  void paint_lines(bool colourful) override;
  void stamp_at(Vec2 screen) override { ClickDraw(screen, nullptr, penTex, brushScale); }
  void stroke_to(Vec2 screen, bool drawOutside) override { Drawing(screen, nullptr, drawOutside); }

  void on_destroy() override;

 private:
  Style style() const override;
  Vec2 canvas_size() const override { return {m_canvasWidth, m_canvasHeight}; }

  MaterialPtr CreateMat(const std::string& shader, Color color, float source_factor, float destination_factor,
                        float alpha, float cutoff) const;
  void make_canvas_material();
  void make_pen_material();
  void tell_canvas(const std::string& property, Material::Value value) const;
  void resize(int width, int height);
  void make_quad() const;
  void sort_quad() const;
  std::optional<Vec2> uv_under(Vec2 screen, const Camera* camera) const;

  std::string m_SortingLayerName = "Default";
  int m_SortingOrder = 0;
  int m_canvasWidth = 512;
  int m_canvasHeight = 512;
  TexturePtr m_maskTex;
  MaterialPtr m_penMat;
  MaterialPtr m_canvasMat;
  /// Where the canvas material takes the canvas, which depends on the paint type it was made for.
  std::string canvas_slot_ = "_MainTex";
};

}  // namespace pyxo::colouring
