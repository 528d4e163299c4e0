#pragma once

#include "salon/studio.h"
#include "scenes/kit/kit.h"

/// The furniture that the dress-up and the makeup share.
namespace pyxo::scenery::studio {

/// The middle of the finished photo.
inline const Vec2 kPhotoPlace{0, -0.27};
// The character in the photo is drawn between the picture's background and its frame.
inline constexpr int kDimOrder = 45;
inline constexpr int kPictureOrder = 50;
inline constexpr int kFrameOrder = 80;

struct Layout {
  const salon::Studio::Slides& slides;
  Rect tray;            ///< What the tabs and the panels lie on.
  Vec2 subject;         ///< Where the magic happens.
  float cartoon_scale;  ///< The scale at which the finale leaves the cartoon frame.
  std::string_view cartoon;
};

/// Adds everything but the character, the tabs, the items and the photo's frame. When the game is started in this
/// scene, the first character is chosen.
void furnish(Object& scene, const kit::Stage& stage, salon::Studio& controller, const Layout& layout);

/// The tab of the panel "<word>_Panel". Its place is in the stage's units, as it is when the side panel is in.
void add_tab(salon::Studio& controller, std::string_view word, Vec2 at);
/// Folds every panel away but this one, and marks its tab.
void open_first(const salon::Studio& controller, const Object& panel);

struct Stock {
  std::vector<std::string> items;
  const char* handler;
  bool clearable = true;
};
/// A card with a button for each item, which is named after it.
kit::ItemPanel shelf(Object& parent, std::string name, Vec2 at, float height, salon::Studio& controller,
                     const Stock& stock);

/// A parent under which a thing that ends at that local place and scale is the photo's size, in the photo's place.
Object& photo_holder(Object& parent, std::string name, Vec2 final_place, Vec2 final_scale);

}  // namespace pyxo::scenery::studio
