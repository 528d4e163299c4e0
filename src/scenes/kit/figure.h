#pragma once

#include "scenes/kit/parts.h"
#include "shell/blink_animation.h"

namespace pyxo::kit {

/// Where the face frame lies in the figure frame, and how much smaller it is there (see assets/art/figure/).
/// A face or a hairstyle is drawn once, and serves both the close-up and the whole figure.
inline const Vec2 kFaceOnFigure{0, 2};
inline constexpr float kFaceScale = 0.41F;

/// Lets the eyes that an object shows shut for a moment about every three seconds.
BlinkAnimation& blink(Object& eyes, std::string_view shut_path);

}  // namespace pyxo::kit
