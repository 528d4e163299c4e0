#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/prelude.h"

/// The pieces that scenes are built from. Each function adds one child to `parent` and returns it. A sprite's
/// path that finds nothing is an error; an empty one gives a renderer without a sprite.
namespace pyxo::kit {

inline const Color kInk = rgb(0x6b2d5c);
inline const Color kBerry = rgb(0xf0478f);
inline const Color kMint = rgb(0x2fc4a0);
inline const Color kLilac = rgb(0x9a76ea);
inline const Color kGold = rgb(0xffb42e);
inline const Color kSky = rgb(0x4fb2ff);
inline const Color kCream = rgb(0xfffaf2);

/// The size of the stage under the usual camera, and in a canvas on the screen.
inline const Vec2 kStageSize{32.F / 3, 6};

/// Outside a canvas, `order` decides what is drawn in front.
Object& sprite(Object& parent, std::string name, std::string_view path, Vec2 at = {}, int order = 0);
/// A sprite that can be filled in part; with a size, it is stretched.
Object& image(Object& parent, std::string name, std::string_view path, Vec2 at = {}, std::optional<Vec2> size = {});
/// A stretched card that keeps presses from what lies behind it.
Object& panel(Object& parent, std::string name, Vec2 at, Vec2 size, std::string_view path = "Kit/Panel");

/// Text in ink, for a pale ground.
Object& label(Object& parent, std::string name, std::string text, Vec2 at = {}, float size = 0.28);
/// White text with an outline, for any ground.
Object& title(Object& parent, std::string name, std::string text, Vec2 at = {}, float size = 0.4);
/// Centred text in ink that breaks into lines.
Object& paragraph(Object& parent, std::string name, std::string text, Vec2 at, float width, float size = 0.22);

Object& sound(Object& parent, std::string name, std::string clip);
Object& looping_sound(Object& parent, std::string name, std::string clip);
/// "Win_Sound1" to "Win_Sound5", five short fanfares.
void win_sounds(Object& parent);

/// An inactive child, for templates: what lies below it only comes to life as a copy.
Object& templates(Object& parent);

/// The sprites at `path_of(first)`, `path_of(first + 1)` and on, up to the first number that finds none: how a
/// panel learns how many items its catalogue has.
std::vector<const Sprite*> numbered_sprites(const std::function<std::string(int)>& path_of, int first = 1);

}  // namespace pyxo::kit
