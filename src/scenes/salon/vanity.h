#pragma once

#include "salon/make_up.h"
#include "scenes/kit/kit.h"

/// The face in the makeup scene's mirror.
namespace pyxo::scenery::vanity {

inline const Vec2 kFacePlace{-0.85, -0.55};
inline constexpr float kFaceScale = 1.2F;

/// From back to front. Each cover lies just above what it hides.
enum Order {
  kBody = 1,
  kEyeShadow,
  kLidCovers,
  kEyes,
  kLips = kEyes,
  kLipCovers,
  kPaint,
  kSticker,
  kHairShadow,
  kHair
};

/// Adds the covers over her lips and eyelids, the two tools that rub them away, and the hands that show how.
void add_rubbing(Object& scene, salon::MakeUp_Script& script);

}  // namespace pyxo::scenery::vanity
