#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace engine {

/// A shape that cuts the sprites that name it as their mask. It draws nothing itself.
class SpriteMask : public Component {
 public:
  explicit SpriteMask(const Sprite* mask_shape) : shape(mask_shape) {}

  const Sprite* shape;
};

/// While it is on, a shader of its own draws the sprite on the same object.
class SpriteEffect : public Component {
 public:
  virtual Material material() const = 0;
  /// How far the effect reaches beyond the sprite, as a part of its size.
  virtual float margin() const { return 0; }
};

/// Draws a sprite with its pivot on the object.
class SpriteRenderer : public Visual {
 public:
  explicit SpriteRenderer(const Sprite* first_sprite = nullptr) : sprite(first_sprite) {}

  const Sprite* sprite;
  bool flip_x = false;
  /// Moves the drawing within the object's space, leaving the object where it is.
  Vec2 offset{};
  /// With a mask, only what lies inside its shape is drawn; nothing while the mask is off.
  Handle<SpriteMask> mask;

  /// Shows the sprite at a resource path, or none when the path finds nothing.
  void load(std::string_view path) { sprite = try_load_sprite(path); }
  /// Empty without a sprite.
  const std::string& sprite_name() const;

  Rect bounds() const override;
  bool solid() const override;
  void prepare() const override;
  void draw(const Drawing& drawing) const override;

 protected:
  /// Chooses the shader for the sprite and says how far it reaches beyond it; nothing when masked away.
  std::optional<float> choose_material(const Drawing& drawing) const;
  /// Applies the offset and the mirroring to a matrix from the object's space.
  Mat4 placed(Mat4 matrix) const;
};

}  // namespace engine
