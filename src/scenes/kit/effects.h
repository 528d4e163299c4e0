#pragma once

#include "scenes/kit/parts.h"

namespace pyxo::kit {

/// In front of every sprite of a scene, and behind its canvas.
inline constexpr int kEffectsOrder = 100;

Object& particles(Object& parent, std::string name, std::string_view path, Vec2 at, Emission emission,
                  int order = kEffectsOrder);
/// A burst of stars, for a step well done. `reach` is about how far they fly.
Object& sparkles(Object& parent, std::string name, Vec2 at, float reach = 1.6);
/// "pp1", "pp2" and "pp3": confetti from both lower corners, and hearts from above.
void confetti(Object& parent);
/// Stars that come and go over an area, from the start of the scene on.
Object& twinkles(Object& parent, std::string name, Vec2 at, Vec2 area, int order = 0);

/// Lets an object swell and shrink for ever, as one does that wants to be pressed.
Object& breathe(Object& object, float by = 1.06, double seconds = 0.7);
/// Lets it float up and down for ever.
Object& float_gently(Object& object, float by = 0.06, double seconds = 1.4);

/// Gives a door or lid that turns over another picture for its back.
void two_sided(Object& object, std::string_view back_path);

/// A soft shadow that stays on the surface below an object, and fades as the object is lifted from it.
struct Footing {
  float foot;    ///< The object's lowest point, in its own space.
  float ground;  ///< The world y at which it stands.
  float width;
};
Object& cast_shadow(Object& object, const Footing& footing, int order = 0);

}  // namespace pyxo::kit
