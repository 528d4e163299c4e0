#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"

namespace engine {

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;  ///< The sprite shader expects it premultiplied.
};

/// Triangles to be drawn in order, as batches of the same texture, material and clip. Triangles join an earlier
/// batch where nothing between covers them, which looks the same and draws far fewer batches.
class DrawList {
 public:
  struct Batch {
    TexturePtr texture;
    int material = kPlain;
    std::optional<Rect> clip;
    std::vector<Vertex> vertices;
    Rect bounds;  ///< Around every vertex.
  };
  /// Stand-ins for a material's index: the sprite shader, blended and unblended.
  static constexpr int kPlain = -1;
  static constexpr int kOpaque = -2;
  /// A whole texture, upright in a rectangle whose y grows upwards.
  static inline const Rect kUpright{{0, 1}, {1, 0}};

  /// These hold for what is added from now on.
  void use(Material material);
  void use_plain(bool opaque = false) { material_ = opaque ? kOpaque : kPlain; }
  void clip_to(std::optional<Rect> clip) { clip_ = clip; }

  /// Three vertices a triangle. Without a texture, the material's own "_MainTex" is drawn, or white.
  void triangles(const TexturePtr& texture, std::span<const Vertex> vertices);
  void strip(const TexturePtr& texture, std::span<const Vertex> vertices);
  /// Four corners, in order round the edge.
  void quad(const TexturePtr& texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  /// A transformed rectangle. `uv.min` goes to the corner `area.min`, and `uv.max` to `area.max`.
  void rectangle(const TexturePtr& texture, const Mat4& matrix, const Rect& area, const Rect& uv, Color color);
  /// A whole texture, upright in a rectangle of a render texture's pixels. A sprite's stays smooth when shrunk.
  void stamp(const TexturePtr& texture, const Rect& pixels, Color color = kWhite);
  /// The same, but only where the texture is not clear: for a material that a clear pixel leaves the target
  /// unchanged through, it looks the same and costs less.
  void stamp_visible(const TexturePtr& texture, const Rect& pixels, Color color = kWhite);

  const std::vector<Batch>& batches() const { return batches_; }
  const Material& material_of(const Batch& batch) const;

 private:
  Batch& batch_for(const TexturePtr& texture, const Rect& bounds);

  std::vector<Batch> batches_;
  std::vector<Material> materials_;
  int material_ = kPlain;
  std::optional<Rect> clip_;
};

}  // namespace engine
