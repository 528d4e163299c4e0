#pragma once

#include "colouring/painting/painter_base.h"
#include "engine/input/mesh_collider.h"

namespace pyxo::colouring {

/// The painter that works with the scene's own materials, on a quad in the world, on a raw image, or on meshes that a
/// ray hits. Its pen is the pen material's "_MainTex".
class Painter : public PainterBase {
 public:
  enum class PaintType { Scribble = 0, ScribbleOverlay = 1, DrawLine = 2, DrawColorfulLine = 3, None = 100 };

  PaintType paintType = PaintType::Scribble;
  bool m_renderTexMipmap = false;
  int m_renderTexWidth = 256;
  int m_renderTexHeight = 256;
  /// The canvas is shown by the raw image on the same object, one pixel to a unit.
  bool m_isUiCanvas = false;
  MaterialPtr penMat;
  MaterialPtr canvasMat;
  /// For `ScribbleOverlay`: lays the source picture onto the canvas wherever the second render texture is marked.
  MaterialPtr canvasMat2;
  /// With any, the pointer paints where its ray hits one of them.
  std::vector<Handle<MeshCollider>> m_colliders;

  void Init() override;

  /// Continues the stroke. `position` is on the screen and needs a camera, or with `posIsInRectangle` is in the
  /// object's own space.
  void Drawing(Vec2 position, const Camera* camera, const RenderTexturePtr& target, bool drawOutside = false,
               bool posIsInRectangle = false);
  /// One stamp, apart from any stroke. What is left empty is the main camera, or the painter's own.
  void ClickDraw(Vec2 position, const Camera* camera = nullptr, TexturePtr pen = nullptr, float penScale = 1,
                 const Material* drawMat = nullptr, RenderTexturePtr rt = nullptr, bool posIsInRectangle = false);
  /// Draws one render texture over the whole of another; through the pen material unless given one.
  void DrawRT2OtherRT(const RenderTexturePtr& source, const RenderTexturePtr& target,
                      const Material* drawMat = nullptr) const;
  void ShowTexture(const TexturePtr& texture) const { show_on_canvas(texture); }
  /// The material keeps the shader that it has.
  static Material& SetMat(Material& material, const std::string& shader, Color color, float source_factor,
                          float destination_factor, float alpha, float cutoff);

  int renderTexWidth() const { return m_renderTexWidth; }
  int renderTexHeight() const { return m_renderTexHeight; }
  bool isUiCanvas() const { return m_isUiCanvas; }
  const TexturePtr& sourceTex() const { return m_sourceTex; }
  void set_sourceTex(TexturePtr texture);
  /// `Init` makes whichever of the two render textures it needs and has not been given.
  void set_renderTexture(RenderTexturePtr texture);
  const RenderTexturePtr& renderTexture2() const { return m_rt2; }
  void set_renderTexture2(RenderTexturePtr texture);

  Material* pen_material() const override { return penMat.get(); }
  TexturePtr pen_texture() const override { return penMat ? penMat->get<TexturePtr>("_MainTex") : nullptr; }
  void set_pen_texture(TexturePtr texture) override;
  void paint_lines(bool colourful) override;
  float pixels_per_unit() const override { return m_isUiCanvas ? 1 : kCanvasPixelsPerUnit; }
  void stamp_at(Vec2 screen) override { ClickDraw(screen, nullptr, nullptr, brushScale); }
  void stroke_to(Vec2 screen, bool drawOutside) override { Drawing(screen, &main_camera(), m_rt, drawOutside); }
  Vec2 canvas_size() const override { return {m_renderTexWidth, m_renderTexHeight}; }

  /// A point of the screen in the object's own space; nothing while the object is scaled to nothing.
  std::optional<Vec2> point_in_rectangle(Vec2 screen) const;

 private:
  Style style() const override;

  void make_if_missing(RenderTexturePtr& texture) const;
  void prepare_overlay();
  std::optional<Vec2> uv_at(Vec2 position, const Camera* camera, bool posIsInRectangle);
  std::optional<Vec2> uv_on_meshes(const Ray& ray);

  RenderTexturePtr m_rt2;
};

}  // namespace pyxo::colouring
