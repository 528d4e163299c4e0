#pragma once

#include "colouring/painting/stamping.h"

namespace pyxo::colouring {

/// The strokes, the eraser and the clearing that both painters share. Everything is drawn by the graphics device,
/// straight into a render texture. Before `Init`, or without a canvas or a pen, drawing does nothing.
class PainterBase : public Component {
 public:
  /// Strokes are capsules as wide as the pen, instead of rows of stamps.
  bool useVectorGraphic = true;
  /// The picture that scribbling reveals.
  TexturePtr m_sourceTex;
  Color m_canvasColor{1, 1, 1, 0};
  Color m_penColor = kWhite;
  float brushScale = 1;
  /// How fine the canvas is beside the pictures that are its pens: 1 where a pixel of a pen's full size is one of the
  /// canvas, less for a canvas made coarser to suit a small screen. A pen is taken at the level that matches.
  float detail = 1;
  /// From one stamp to the next, as a part of the stamp's smaller side.
  float drawLerpDamp = 0.02F;
  /// Counts the spacing along the whole stroke, from a first stamp that is left to `ClickDraw`. Off, each frame's
  /// piece begins with a stamp, so that a slow hand crowds them whatever the spacing.
  bool evenSpacing = false;
  std::vector<Color> paintColorful{{1, 0, 0, 1}, {0, 1, 0, 1}};
  /// Palette entries a second, while drawing.
  float colorChangeRate = 1;
  bool isAutoInit = false;
  bool isAutoDestroy = true;
  /// The canvas starts as a copy of the source picture.
  bool isShowSource = false;
  /// Where single stamps are taken, in uv space.
  Rect m_uv{{0, 0}, {1, 1}};

  /// A second call does nothing.
  virtual void Init() = 0;
  bool isInited() const { return m_inited; }
  const RenderTexturePtr& renderTexture() const { return m_rt; }

  Color penColor() const { return m_penColor; }
  void set_penColor(Color color) { m_penColor = color; }
  bool isErase() const { return m_isEraser; }
  void set_isErase(bool erase);

  void EndDraw() { m_isDrawing = false; }

  /// These two take the canvas unless given another target. Clearing leaves it transparent; resetting does too,
  /// except for the eraser, which gets an opaque canvas to scratch away.
  void ClearCanvas(const RenderTexturePtr& target = nullptr);
  void ResetCanvas(const RenderTexturePtr& target = nullptr);
  /// Finishes the scribbling or scratching at once. A painter of lines has nothing to finish.
  void ShowScribbleComplete();

  // How controllers and checkers reach either painter.

  virtual Material* pen_material() const = 0;
  virtual TexturePtr pen_texture() const = 0;
  virtual void set_pen_texture(TexturePtr texture) = 0;
  virtual void paint_lines(bool colourful) = 0;
  virtual float pixels_per_unit() const { return kCanvasPixelsPerUnit; }
  /// `ClickDraw` and `Drawing` through the main camera, with the painter's own pen and canvas.
  virtual void stamp_at(Vec2 screen) = 0;
  virtual void stroke_to(Vec2 screen, bool drawOutside) = 0;

  /// Edges that only touch do not count.
  static bool Intersect(const Rect& a, const Rect& b) { return a.overlaps(b); }

  void on_start() override;

 protected:
  /// What the two painters' paint types come down to.
  enum class Style { Scribble, Line, ColourfulLine, Plain, Unknown };

  virtual Style style() const = 0;
  virtual Vec2 canvas_size() const = 0;

  bool draws_lines() const { return style() == Style::Line || style() == Style::ColourfulLine; }
  Rect canvas_rect() const { return {{0, 0}, canvas_size()}; }
  Vec2 local_to_uv(Vec2 local) const { return local * pixels_per_unit() / canvas_size() + 0.5F; }

  /// Gives the pen material the blend factors of the present erase mode.
  void apply_erase_mode() const;
  /// The last step of `Init`.
  void show_first_picture();
  void show_on_canvas(const TexturePtr& picture) const;

  void continue_stroke(Vec2 uv, RenderTexture& target, bool drawOutside);
  /// Where a single stamp lands on a canvas of that size; nothing outside the click window.
  std::optional<Rect> stamp_area(Vec2 uv, Vec2 pixels, Vec2 stamp_size);

  RenderTexturePtr m_rt;
  bool m_inited = false;

 private:
  bool advance_rainbow();
  void LerpDraw(DrawList& list, Vec2 current, Vec2 previous, bool drawOutside);
  void VectorGraphicDraw(DrawList& list, Vec2 current, Vec2 previous, bool drawOutside);
  bool usable_size(Vec2 stamp_size);

  bool m_isEraser = false;
  std::size_t m_colorfulIndex = 1;
  float m_colorfulTime = 0;
  bool m_isDrawing = false;
  Vec2 m_prevMousePosition{};  ///< In canvas pixels.
  float past_last_stamp_ = 0;  ///< How far the stroke had gone there since it last stamped.
  SettingCheck size_check_;
  SettingCheck spacing_check_;
  SettingCheck palette_check_;
};

}  // namespace pyxo::colouring
