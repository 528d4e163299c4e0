#pragma once

#include "colouring/painting/stamping.h"
#include "engine/render/mesh.h"

// Components that fit a surface to a painter, or paint on one without a painter.
namespace pyxo::colouring {

/// Scales a layer of the world so that the pixels of its painters match those of a canvas that counts in pixels.
class Native2DLayerScaler : public Component {
 public:
  Handle<Canvas> referenceCanvas;

  void on_start() override;
};

/// Gives the mesh renderer on its object, and the mesh collider if there is one, a quad as large as the canvas of
/// the `Painter` there. The quad is built once.
class ResizePainterQuad : public Component {
 public:
  void ReiszeMesh();
  void on_start() override { ReiszeMesh(); }

 private:
  std::shared_ptr<const Mesh> _mesh;
};

/// Turns a model slowly, and stamps on it wherever it is pressed. A mesh takes paint if its material has a render
/// texture as "_PaintTex", which the shader "painted_model" shows.
class Paint3DController : public Component {
 public:
  TexturePtr pen;
  float penScale = 1;
  Handle<Object> map;
  MaterialPtr drawMat;
  Color color = kWhite;

  void on_start() override;
  void on_frame() override;
  std::optional<PressResponse> press_response() const override { return PressResponse{}; }

 private:
  void stamp_along(const Ray& ray);

  SettingCheck size_check_;
};

}  // namespace pyxo::colouring
