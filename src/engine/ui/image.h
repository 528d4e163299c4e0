#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace engine {

/// A sprite that can be stretched to a size and drawn only in part. With a size and no sprite, it is a
/// rectangle of its colour.
class Image : public SpriteRenderer {
 public:
  enum class Fill { Rightwards, Upwards, Clockwise };

  using SpriteRenderer::SpriteRenderer;

  /// Centred on the object; a sprite with a border keeps its corners. Unset, the sprite is drawn as it is.
  std::optional<Vec2> size;
  /// The part that is drawn, from 0 to 1.
  float fill = 1;
  Fill fill_direction = Fill::Rightwards;

  Tween& fill_to(float amount, double seconds) { return tween_field(*this, fill, amount, seconds); }

  Rect bounds() const override;
  bool solid() const override { return fill >= 1 && SpriteRenderer::solid(); }
  void draw(const Drawing& drawing) const override;

 private:
  Rect area() const;
  void draw_sliced(const Drawing& drawing, const TexturePtr& texture) const;
  void draw_pie(const Drawing& drawing, const TexturePtr& texture) const;
};

/// Shows a texture as it is, such as a render texture, with a material of its own if it has one.
class RawImage : public Visual {
 public:
  Vec2 size{1, 1};
  TexturePtr texture;
  std::shared_ptr<Material> material;

  Rect bounds() const override { return texture || material ? Rect::around({}, size) : Rect{}; }
  void draw(const Drawing& drawing) const override;
};

}  // namespace engine
