#include "colouring/painting/stamping.h"

#include <utility>

#include "engine/render/draw_list.h"

namespace pyxo::colouring {

Material& set_paint_properties(Material& material, Color color, float source_factor, float destination_factor,
                               float alpha, float cutoff) {
  return material.set("_BlendSrc", source_factor)
      .set("_BlendDst", destination_factor)
      .set("_Color", color)
      .set("_Cutoff", cutoff)
      .set("_Alpha", alpha);
}

void stamp_into(RenderTexture& target, TexturePtr pen, const Rect& pixels, const Material& material) {
  if (pen.get() == &target) {
    // The device must not read what it is writing.
    const auto copy = std::make_shared<RenderTexture>(target.width(), target.height());
    copy->copy_from(pen);
    pen = copy;
  }
  DrawList list;
  list.use(material);
  list.stamp(pen, pixels);
  target.draw(std::move(list));
}

std::vector<Vec2> steps_between(Vec2 from, Vec2 to, float step, float lead) {
  // Far more than any canvas can tell apart. It keeps a step of next to nothing from stalling the game.
  constexpr float kMostSteps = 16384;
  const float length = glm::distance(from, to);
  step = std::max(step, length / kMostSteps);

  std::vector<Vec2> points;
  while (true) {
    const float along = lead + static_cast<float>(points.size()) * step;
    if (!(along < length)) return points;
    points.push_back(from + (to - from) * (along / length));
  }
}

bool SettingCheck::passes(bool sound, const Component& owner, std::string_view complaint) {
  if (!sound && !reported_) log::error("{}: {}", owner.object().path(), complaint);
  reported_ = !sound;
  return sound;
}

}  // namespace pyxo::colouring
