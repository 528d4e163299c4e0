#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158F;  // Backs off by a tenth of the way.

float in_back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

/// A fall and three ever lower rebounds, each a piece of the same parabola.
float out_bounce(float t) {
  const float x = t * 2.75F;
  const auto rebound = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
  if (x < 1) return x * x;
  if (x < 2) return rebound(1.5F, 1.F / 4);
  if (x < 2.5F) return rebound(2.25F, 1.F / 16);
  return rebound(2.625F, 1.F / 64);
}

float in_bounce(float t) { return 1 - out_bounce(1 - t); }

/// Eases in over the first half, and out by the mirrored curve over the second.
template <class Curve>
float in_out(float t, Curve in) {
  return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack: return in_back(t, kOvershoot);
    case Ease::OutBack: return 1 - in_back(rest, kOvershoot);
    case Ease::InOutBack: return in_out(t, [](float u) { return in_back(u, kOvershoot * 1.525F); });
    case Ease::InBounce: return in_bounce(t);
    case Ease::OutBounce: return out_bounce(t);
    case Ease::InOutBounce: return in_out(t, in_bounce);
  }
  return t;
}

}  // namespace engine
