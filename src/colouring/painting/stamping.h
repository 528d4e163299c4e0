#pragma once

#include "engine/render/material.h"
#include "shell/prelude.h"

// What painters, checkers and their controllers have in common. Canvas pixels count from the top left corner, while
// v, like the world's y, runs upwards.
namespace pyxo::colouring {

using MaterialPtr = std::shared_ptr<Material>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// Of a canvas in the world. One in the user interface has one pixel to the unit.
inline constexpr float kCanvasPixelsPerUnit = 100;

/// Writes the properties that the paint and scribble shaders obey.
Material& set_paint_properties(Material& material, Color color, float source_factor, float destination_factor,
                               float alpha, float cutoff);

inline Vec2 uv_to_pixel(Vec2 uv, Vec2 canvas_size) { return Vec2(uv.x, 1 - uv.y) * canvas_size; }

/// Draws a texture into a rectangle of the target's pixels. The texture may be the target itself.
void stamp_into(RenderTexture& target, TexturePtr pen, const Rect& pixels, const Material& material);

/// The points `step` apart on the way between two others, beginning `lead` after `from` and stopping short of `to`.
std::vector<Vec2> steps_between(Vec2 from, Vec2 to, float step, float lead = 0);

/// Logs a setting that cannot be worked with once, and not in every frame that tries it again.
class SettingCheck {
 public:
  bool passes(bool sound, const Component& owner, std::string_view complaint);

 private:
  bool reported_ = false;
};

}  // namespace pyxo::colouring
