/*
 * Draws a sprite as one rectangle, or as strips that leave out its empty parts. Drawing first
 * chooses a material, which also tells how far to reach beyond the sprite, or that nothing is to
 * be drawn; then it fetches a texture fine enough for the screen. The bounds go through the same
 * offset and mirroring as the drawing.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// A sprite that covers fewer pixels than this is drawn as one rectangle.
constexpr float kWorthCutting = 200 * 200;

std::optional<Material> masked_by(const SpriteMask& mask) {
  if (!mask.live() || !mask.shape) return std::nullopt;
  const Rect shape = mask.shape->bounds;
  const auto uv_at = [&](Vec2 world) {
    // Without a local point, every place counts as one unit left of and below the shape, so all
    // texture coordinates fall outside it.
    const Vec2 local = mask.object().to_local(world).value_or(Vec2(shape.min - 1.F));
    return Vec2(local.x - shape.min.x, shape.max.y - local.y) / shape.size();
  };
  // The mapping is affine, so the images of the origin and of both unit axes describe it whole.
  const Vec2 origin = uv_at({0, 0});
  return Material("masked")
      .set("mask", mask.shape->texture())
      .set("mask_origin", Vec4(origin, 0, 0))
      .set("mask_axes", Vec4(uv_at({1, 0}) - origin, uv_at({0, 1}) - origin));
}

}  // namespace

const std::string& SpriteRenderer::sprite_name() const {
  static const std::string none;
  return sprite ? sprite->name : none;
}

Rect SpriteRenderer::bounds() const { return sprite ? transformed(placed(Mat4(1)), sprite->bounds) : Rect{}; }

Mat4 SpriteRenderer::placed(Mat4 matrix) const {
  if (offset != Vec2(0)) matrix = glm::translate(matrix, Vec3(offset, 0));
  // Mirrors about the offset, not the object: with an offset of 2, a point at 1 lands at 2 - 1 =
  // 1.
  if (flip_x) matrix[0] = -matrix[0];
  return matrix;
}

std::optional<float> SpriteRenderer::choose_material(const Drawing& drawing) const {
  if (mask) {
    std::optional<Material> material = masked_by(*mask);
    if (!material) return std::nullopt;
    drawing.list.use(std::move(*material));
  } else if (const auto* effect = object().try_get<SpriteEffect>(); effect && effect->live()) {
    drawing.list.use(effect->material());
    return effect->margin();
  } else {
    drawing.list.use_plain(sprite && sprite->opaque && drawing.color.a >= 1);
  }
  return 0;
}

void SpriteRenderer::prepare() const {
  if (sprite) sprite->decode_ahead();
}

bool SpriteRenderer::solid() const { return sprite && sprite->opaque && !mask && !object().try_get<SpriteEffect>(); }

void SpriteRenderer::draw(const Drawing& drawing) const {
  const std::optional<float> margin = choose_material(drawing);
  if (!margin) return;
  // Comes before `inked` is read below, because the first decoding is what fills it in.
  const TexturePtr& texture = sprite->texture_for(drawing.pixels_per_unit);
  const Mat4 matrix = placed(drawing.matrix);
  const Rect& whole = sprite->bounds;

  // Without a graphics card, an empty pixel costs as much as a painted one. Turned, the strips would show seams.
  const Vec2 pixels = whole.size() * drawing.pixels_per_unit;
  if (*margin > 0 || sprite->inked.empty() || pixels.x * pixels.y < kWorthCutting || !upright(matrix)) {
    return drawing.list.rectangle(texture, matrix, whole.grown(whole.size() * *margin),
                                  DrawList::kUpright.grown({*margin, -*margin}), premultiplied(drawing.color));
  }
  // Strips count down from the top, the world up: between -1 and 1, a v of 0.25 lands at -1 + 0.75
  // * 2 = 0.5.
  const auto place = [&](Vec2 uv) { return whole.min + Vec2(uv.x, 1 - uv.y) * whole.size(); };
  for (const Rect& strip : sprite->inked) {
    drawing.list.rectangle(texture, matrix, {place(strip.min), place(strip.max)}, strip, premultiplied(drawing.color));
  }
}

}  // namespace engine
