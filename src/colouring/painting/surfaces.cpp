/*
 * Fits surfaces to a painter's canvas, and stamps straight onto a turning model with no painter
 * between. For the model, a press becomes a ray, the ray a hit with a uv, and the uv a rectangle
 * of pixels in the paint layer of the mesh that was hit.
 */
#include "colouring/painting/surfaces.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include "colouring/painting/painter.h"

namespace pyxo::colouring {
namespace {

RenderTexturePtr paint_layer_of(const MeshRenderer* model) {
  if (!model || !model->material) return nullptr;
  // The cast gives null for an ordinary texture as well as for none, and callers take null to mean
  // that the mesh accepts no paint.
  return std::dynamic_pointer_cast<RenderTexture>(model->material->get<TexturePtr>("_PaintTex"));
}

/// Adding to the y angle would turn a tilted object about its parent's axis instead.
void turn_about_own_y(Object& object, float degrees) {
  Vec3 angles = glm::radians(object.rotation());
  // Multiplied on the right, the extra turn happens in the object's own axes, before its tilt.
  const Mat4 turned = glm::eulerAngleYXZ(angles.y, angles.x, angles.z) * glm::eulerAngleY(glm::radians(degrees));
  glm::extractEulerAngleYXZ(turned, angles.y, angles.x, angles.z);
  object.set_rotation(glm::degrees(angles));
}

}  // namespace

void Native2DLayerScaler::on_start() {
  // A canvas scaled to 0.02 gives this layer a scale of 2, at which a painter's pixel is 0.02
  // units wide too.
  if (referenceCanvas) object().set_scale(referenceCanvas->object().scale() * kCanvasPixelsPerUnit);
}

void ResizePainterQuad::ReiszeMesh() {
  const auto* painter = object().try_get<Painter>();
  auto* quad = object().try_get<MeshRenderer>();
  if (!painter || !quad) return;
  if (!_mesh)
    _mesh = std::make_shared<Mesh>(Mesh::quad(Rect::around({}, painter->canvas_size() / kCanvasPixelsPerUnit)));
  quad->mesh = _mesh;
  if (auto* collider = object().try_get<MeshCollider>()) collider->mesh = _mesh;
}

void Paint3DController::on_start() {
  if (!map) return;
  for (const MeshRenderer* model : map->all_below<MeshRenderer>()) {
    if (const RenderTexturePtr layer = paint_layer_of(model)) layer->clear({});
  }
}

void Paint3DController::on_frame() {
  constexpr float kDegreesASecond = 5;
  if (map) turn_about_own_y(*map, game_clock().frame_time * kDegreesASecond);
  if (pen && input().pointer().pressed) stamp_along(main_camera().ray_through(input().pointer().screen));
}

void Paint3DController::stamp_along(const Ray& ray) {
  constexpr float kReach = 100;
  const std::optional<Hit> hit = ray_cast(ray, kReach);
  if (!hit) return;
  const RenderTexturePtr layer = paint_layer_of(hit->collider->object().try_get<MeshRenderer>());
  if (!layer || !size_check_.passes(penScale > 0, *this, "the stamp size must be positive")) return;
  if (drawMat) drawMat->set("_Color", color);
  // On a layer of 512 by 512, a uv of (0.25, 0.25) is pixel (128, 384), as v runs upwards.
  const Rect area = Rect::around(uv_to_pixel(hit->uv, layer->size()), pen->size() * penScale);
  stamp_into(*layer, pen, area, drawMat ? *drawMat : Material());
}

}  // namespace pyxo::colouring
