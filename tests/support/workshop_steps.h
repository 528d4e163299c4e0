#pragma once

#include "engine/input/collider.h"
#include "support/fixture.h"

// How a player gets through the market and each maker, for the workshop's tests and its playthrough.

namespace pyxo::workshop {

struct Step {
  enum class Kind { Pour, Tap, CarryRight, Stir };

  Kind kind;
  std::string object;
  /// The seconds from the end of the step before until this one is offered.
  double after;
  /// One fewer than the maker counts where the spoon arrives far enough aside to make the first by itself.
  int strokes = 0;
};

/// `colour` is ignored for the mascara.
inline std::vector<Step> steps_of(std::string_view scene, const std::string& colour) {
  using enum Step::Kind;
  const std::string swatch = "Bar/" + colour;
  const Step bottle{Pour, colour + "_Bottle", 0.6};
  if (scene == "BlushMaker") {
    return {{Pour, "Wax", 1.6},        {Tap, "Oven_Door", 4},    {CarryRight, "Bowl", 0.45},
            {Tap, "Oven_Door", 0.4},   {Tap, "Oven_Door", 2.95}, {Pour, "Coconut_Oil", 2.65},
            {Pour, "Oil_Bottle", 3.7}, {Tap, swatch, 3.45},      bottle,
            {Stir, "Spoon", 4.4, 150}, {Tap, "Jar_Cap", 1.5},    {CarryRight, "Bowl", 0.7}};
  }
  if (scene == "EyeShadowMaker") {
    return {{Pour, "Powder", 1.1},     {Tap, swatch, 3.45},   bottle,
            {Stir, "Spoon", 4.4, 100}, {Tap, "Jar_Cap", 1.5}, {CarryRight, "Bowl", 0.7}};
  }
  if (scene == "LipstickMaker") {
    return {{Pour, "Glycerine", 1.5},  {Pour, "Oil_Bottle", 3.9}, {Tap, swatch, 3.65},      bottle,
            {Stir, "Spoon", 4.4, 150}, {Tap, "Cap", 1.9},         {CarryRight, "Bowl", 0.9}};
  }
  if (scene == "MascaraMaker") {
    return {{Pour, "Coconut_Oil", 1.6},     {Pour, "Butter", 3.7},     {Pour, "Wax", 3.7},
            {Pour, "Plate", 3.7},           {Pour, "Water_Jug", 3.7},  {Stir, "Spoon", 4, 130},
            {Pour, "Charcoal_Bottle", 1.2}, {Pour, "Water_Jug2", 3.7}, {Stir, "Spoon2", 4, 109},
            {CarryRight, "Bowl", 1.5}};
  }
  return {{Tap, swatch, 1.35},
          bottle,
          {Pour, "Water_Bottle", 4.1},
          {Pour, "Base", 3.7},
          {Pour, "Cucumber_Bottle", 3.7},
          {Pour, "Glitter_Bottle", 3.7},
          {Pour, "Steel_Bottle", 3.7},
          {Stir, "Spoon", 4, 149},
          {Tap, "Jar_Cap", 1.5},
          {CarryRight, "Bowl", 0.6}};
}

/// Throws the held spoon against one end of its clamp and the other, a stroke a frame.
inline void stroke(Player& play, const Object& spoon) { play.move({spoon.position().x < 0.5F ? 4 : -4, 0}); }

/// Returns the number of strokes that it took.
inline int perform(Player& play, const Step& step) {
  int strokes = 0;
  switch (step.kind) {
    case Step::Kind::Pour: play.drag(step.object, {0, 0}); break;
    case Step::Kind::Tap: play.tap(step.object); break;
    case Step::Kind::CarryRight: play.drag(step.object, {3, -1}); break;
    case Step::Kind::Stir:
      for (const Object& spoon = play.grab(step.object); spoon.try_get<Collider>() && strokes < 200; ++strokes) {
        stroke(play, spoon);
      }
      play.up();
  }
  return strokes;
}

/// The names of the goods on one of the market's lists.
inline std::vector<std::string> shopping_list(const char* list) {
  std::vector<std::string> goods;
  for (const Object* line : find(list).children()) {
    const std::string& sprite = line->renderer().sprite_name();
    goods.push_back(sprite.substr(0, sprite.rfind("_1")));
  }
  return goods;
}

}  // namespace pyxo::workshop
