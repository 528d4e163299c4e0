#pragma once

#include "engine/input/collider.h"
#include "shell/game_state.h"
#include "support/fixture.h"

namespace pyxo::salon {

class SalonTest : public GameTest {
 protected:
  using Keys = std::vector<std::pair<std::string, std::string>>;

  void enter_as(std::string char_no, std::string_view scene, const Keys& keys = {}) {
    if (!play) launch();
    for (const auto& [key, value] : keys) saved().set(key, value);
    GameManager::Instance().Char_No = std::move(char_no);
    enter(scene);
    play->wait(1);
  }

  /// Opens the panel "<word>_Panel" if need be, and taps one of its buttons.
  void pick(const std::string& word, const std::string& item) {
    if (!try_find(word + "_Panel")) play->tap(word + "_Panel_Button");
    play->tap(item);
  }

  /// Calls an item's handler without the time that a tap takes.
  static void pick_at_once(std::string_view item) {
    select_object(find(item));
    find(item).get<Button>().actions.front().send();
  }

  /// Holds a tool and runs its tip to and fro over a part of the face, given in the face's frame.
  void rub(std::string_view tool_name, const Rect& area, int strokes) {
    const Object& tool = play->grab(tool_name);
    play->step();
    const Vec2 tip_to_pointer = input().pointer().world() - tool.get<BoxCollider>().world_bounds().centre();
    const Object& face = find("Hair").parent();
    for (int stroke = 0; stroke <= strokes; ++stroke) {
      const Vec2 part(stroke % 2, 1.0 * stroke / strokes);
      const Vec2 to = Vec2(face.to_world(glm::mix(area.min, area.max, part))) + tip_to_pointer;
      stroke == 0 ? play->move(to) : play->glide(to, 12);
    }
    play->up();
    play->wait(0.5);
  }

  // As a player does it: along the middle of what she sees, and not into the corners.
  void rub_lips() { rub("LipstickHD", {{-0.2, -0.55}, {0.2, -0.52}}, 2); }
  void rub_eyelids() {
    rub("EyeShadowBrush", {{-0.76, 0.36}, {-0.3, 0.44}}, 2);
    rub("EyeShadowBrush", {{0.3, 0.36}, {0.76, 0.44}}, 2);
  }

  /// The names of the sprites that an object and everything below it show.
  static std::vector<std::string> showing(Object& top) {
    std::vector<std::string> names;
    for (const SpriteRenderer* renderer : top.all_below<SpriteRenderer>()) {
      if (renderer->live() && renderer->sprite) names.push_back(renderer->sprite->name);
    }
    return names;
  }
};

}  // namespace pyxo::salon
