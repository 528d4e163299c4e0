#pragma once

#include <future>
#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

/// A sprite that starts under a cover and shows wherever it has been rubbed. The cover is a coarse grid in memory,
/// which is both what is measured and what is drawn.
class ScratchCard : public SpriteRenderer {
 public:
  using SpriteRenderer::SpriteRenderer;

  /// In the object's units. The outer part of the brush only thins the cover.
  float brush_radius = 0.4F;
  Vec2 brush_scale{1, 1};
  /// While the pointer is down, each of these that is active rubs the card where it is.
  std::vector<Handle<Object>> inputs;
  /// Raised after every change with the part of the sprite that is still covered, from 1 down to 0. Its transparent
  /// pixels do not count.
  Signal<float> progress;

  /// Takes the whole cover away, or puts it back.
  void clear_instantly() { reset(1); }
  void fill_instantly() { reset(0); }

  void on_start() override;
  void on_frame() override;
  Rect bounds() const override { return shown_.empty() && all_shown_ == 0 ? Rect{} : SpriteRenderer::bounds(); }
  void draw(const Drawing& drawing) const override;

 private:
  static constexpr int kCells = 64;  ///< Along each side of the sprite.

  void reset(float shown);
  /// Says whether the stroke, given in the object's space, has changed anything.
  bool rub(Vec2 from, Vec2 to);
  float covered_part();

  /// How much of each cell shows, top row first. Empty while `all_shown_` holds for all of them.
  std::vector<float> shown_;
  float all_shown_ = 0;
  /// How much of the sprite lies in each cell. That decodes the whole picture, which takes longer than a frame, so it
  /// begins on another thread when the card starts, and is taken at the first stroke.
  std::vector<float> weights_;
  const Sprite* weighed_ = nullptr;
  std::future<std::vector<float>> weighing_;
  std::vector<std::optional<Vec2>> last_places_;
  mutable TexturePtr stencil_;
};

}  // namespace engine
