#pragma once

#include "colouring/painting/painter.h"
#include "colouring/painting/render_texture_painter.h"

// Controllers that draw a stroke on a spare canvas first, and then lay it onto the picture in one pass.
namespace pyxo::colouring {

/// Scribbles a picture onto the canvas of the painter on its own object, over the pictures scribbled before.
class ScribbleImageController : public Component {
 public:
  /// Lies on top of the other painter, and holds one frame's piece of the stroke.
  Handle<RenderTexturePainter> tempPainter;

  void ChangeScribbleTexture(TexturePtr texture) const { _painterCanvas->set_sourceTexture(std::move(texture)); }

  void on_create() override;
  void on_start() override;
  void on_frame() override;
  std::optional<PressResponse> press_response() const override { return PressResponse{}; }

 private:
  void scribble_to(Vec2 screen) const;

  Handle<RenderTexturePainter> _painterCanvas;
};

/// The same with a single `Painter`, whose type is `ScribbleOverlay`.
class ScribbleImage2Controller : public Component {
 public:
  Handle<Painter> painter;

  void ChangeScribbleTexture(TexturePtr texture) const { painter->set_sourceTex(std::move(texture)); }

  void on_start() override { _targetCamera = main_camera(); }
  void on_frame() override;
  std::optional<PressResponse> press_response() const override { return PressResponse{}; }

 private:
  Handle<Camera> _targetCamera;
  bool _mouseIsDown = false;
};

/// Paints inside the shape of a raw image's picture. A stroke is added when it ends, so that it is evenly
/// translucent however often it crosses itself.
class PainterCanva2Controller2 : public Component {
 public:
  Handle<RawImage> rawImg;
  /// In UI-canvas mode.
  Handle<Painter> painterCanvas;
  /// Adds a finished stroke to the picture; "paint_stencil" is the shader for it.
  MaterialPtr drawOtherRtMat;
  float penAlpha = 1;
  Color penColor = kWhite;

  void on_start() override;
  void on_frame() override;
  std::optional<PressResponse> press_response() const override { return PressResponse{}; }

 private:
  void commit_stroke();

  bool _mouseIsDown = false;
  RenderTexturePtr _rt;
};

}  // namespace pyxo::colouring
