#pragma once

#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

/// An effect whose shader is told the seconds since it was switched on, as `age`.
class TimedEffect : public SpriteEffect {
 public:
  void on_enable() override { since_ = game_clock().time; }

 protected:
  Material timed(const char* shader) const {
    return Material(shader).set("age", static_cast<float>(game_clock().time - since_));
  }

 private:
  double since_ = 0;
};

/// Makes the sprite wobble like a jelly that has just been nudged.
class JellyWobble : public TimedEffect {
 public:
  Material material() const override { return timed("jelly"); }
  float margin() const override { return 0.12F; }
};

/// Sweeps a band of light across the sprite, again and again.
class ShineSweep : public TimedEffect {
 public:
  Material material() const override { return timed("shine"); }
};

}  // namespace engine
