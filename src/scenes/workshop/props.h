#pragma once

#include <functional>

#include "scenes/kit/kit.h"

/// What the workshop's scenes are built with, beyond the kit.
namespace pyxo::scenery::making {

/// Sorting orders, from back to front.
inline constexpr int kAppliance = 1;
inline constexpr int kBowl = 3;
inline constexpr int kLayers = 4;
inline constexpr int kSpoon = 9;
inline constexpr int kBowlFront = 10;
inline constexpr int kStream = 12;
inline constexpr int kItem = 20;
inline constexpr int kBars = 30;
inline constexpr int kHint = 40;

/// Lets an object keep up with the game: `adjust` is called with it once a frame. It may hold plain references to
/// whatever lasts as long as the scene.
Object& every_frame(Object& object, std::function<void(Object&)> adjust);
/// Calls `react` once, in the first frame in which the condition holds.
void once(Object& owner, std::function<bool()> condition, std::function<void()> react);
Object& show_while(Object& object, std::function<bool()> condition);

/// A hidden arrow over an object, for a maker to show and bob, with as many sparkles as children.
void indicator(Object& over, std::string name, Vec2 at, int children = 0);
/// An arrow that bobs by itself over its holder, which is what is returned. It shows while the condition holds.
Object& pointer(Object& parent, const std::string& name, Vec2 at, std::function<bool()> condition);
/// A hand that taps at a `TapButton` while that is switched on.
void tap_hint(Object& button, Object& parent, Vec2 at);
/// "Next_Button", with an arrow that points at it.
Object& next_button(Object& scene, Vec2 at, const Action& action);

}  // namespace pyxo::scenery::making
