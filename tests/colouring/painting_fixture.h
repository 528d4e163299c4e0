#pragma once

#include "colouring/painting/stamping.h"
#include "engine/render/draw_list.h"
#include "support/fixture.h"

namespace pyxo::colouring {

/// For scenes with one canvas of 400 by 200 pixels, which lies in the middle of a white stage and is 4 by 2 units
/// large.
class CanvasTest : public GameTest {
 protected:
  static inline const Color kRed{1, 0, 0, 1};
  static inline const Color kGreen{0, 1, 0, 1};
  static inline const Color kBlue{0, 0, 1, 1};
  static inline const Color kClear{0, 0, 0, 0};

  void on_white(const std::function<void(Object& scene)>& build) {
    enter([&](Object& scene) {
      auto& ground = scene.add_child("Ground").add<Image>();
      ground.size = Vec2(11, 7);
      ground.order = -1;
      build(scene);
    });
  }

  static RenderTexturePtr plain(Color color, int width = 400, int height = 200) {
    auto texture = std::make_shared<RenderTexture>(width, height);
    texture->clear(premultiplied(color));
    return texture;
  }
  static RenderTexturePtr square_pen(float alpha = 1) { return plain({1, 1, 1, alpha}, 20, 20); }
  /// One colour in its top half and another below, to tell when a picture is upside down.
  static RenderTexturePtr two_tone(Color top, Color bottom) {
    RenderTexturePtr texture = plain(bottom);
    stamp_into(*texture, plain(top), {{0, 0}, {400, 100}}, Material().set("_BlendDst", kBlendZero));
    return texture;
  }
  static MaterialPtr material(const std::string& shader, const TexturePtr& main_texture = nullptr) {
    auto made = std::make_shared<Material>(shader);
    set_paint_properties(*made, kWhite, kBlendSourceAlpha, kBlendOneMinusSourceAlpha, 1, 0)
        .set("_MainTex", main_texture);
    return made;
  }

  static Vec2 on_screen(Vec2 world) { return main_camera().world_to_screen(world); }
  static Color seen_at(Vec2 world) { return colour_at(screenshot(), world); }
  static auto Is(Color color) { return Near(color, 0.02F); }

  void stroke(Vec2 from, Vec2 to, int frames = 6) {
    play->down(from);
    play->step();
    play->glide(to, frames);
    play->up();
  }
};

}  // namespace pyxo::colouring
