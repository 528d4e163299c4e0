#pragma once

#include "workshop/maker_drag.h"

// The values in which the makers differ. Names are those of scene objects, and places are local positions.

namespace pyxo::workshop {

struct Move {
  Vec2 to;
  Ease ease = Ease::OutQuad;
};

/// How something is held while it pours.
struct Pose {
  Vec2 at;
  float degrees;
};

/// A sprite for an object. In the path, {0} stands for the name of the chosen colour.
struct Look {
  const char* object;
  const char* path;
};

/// Something that comes in, is dragged to the bowl, pours and leaves.
struct Ingredient {
  const char* name;
  Indicator indicator;
  Move in;
  float bob;  ///< How high its indicator bobs.
  Pose pose;
  const char* stream;
  const char* sound;  ///< Null for a silent one.
  std::vector<const char*> layers;
  Move out;
  float scale = 1;
};

/// The timing of a maker's pours.
struct Pace {
  Ease growth = Ease::OutQuad;
  /// An item that has poured turns upright between two waits.
  double before_turn = 0.2;
  Ease turn = Ease::OutQuad;
  double after_turn = 0.1;
};

/// What happens when the stirring reaches a count.
struct Milestone {
  struct Fade {
    std::vector<const char*> layers;
    float alpha;
  };

  int strokes;
  float mask_x;
  std::vector<Fade> fades{};
  std::optional<Look> look{};
};

struct Stirring {
  SpoonRow spoon;
  Move spoon_in;
  const char* bar = "Bar1";
  const char* mask = "DepthMask";
  Vec2 bar_in{0.16, 1.69};
  Vec2 bar_out{0.19, 3.93};
  /// Put on when the spoon has arrived.
  std::vector<Look> looks{};
  /// Whether the spoon's indicator is shown when the spoon arrives, and hidden at the last stroke.
  bool shows_indicator = true;
  bool hides_indicator = true;
  /// The first starts the mixture loop, and the last ends the stirring.
  std::vector<Milestone> milestones;
};

/// The last pour, from the bowl into the product's container.
struct Filling {
  const char* jar;
  Vec2 bowl_aside{-2.99, -1.23};
  Vec2 jar_in;
  Indicator bowl_indicator;
  Rect jar_box;
  Pose pose;
  const char* mixture = "Mixture2";
  /// What grows in the container, and to which scale.
  std::optional<Look> contents{};
  float full = 1;
  Vec2 on_show;  ///< Where the finished product stands.
};

struct Recipe {
  const char* product;  ///< Begins the names of the analytics events.
  Move bowl_in;
  Rect item_box;
  Pace pace{};
  Stirring stirring;
  Filling filling;
};

}  // namespace pyxo::workshop
