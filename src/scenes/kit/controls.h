#pragma once

#include "engine/ui/scroll_view.h"
#include "scenes/kit/parts.h"
#include "workshop/tap_button.h"

namespace pyxo::kit {

/// No control takes presses over less than this, however small its picture: a little over 72 pixels.
inline constexpr float kSmallestControl = 0.62F;

/// Where the usual controls stand. The middle of the top edge, to 1.96 either side and down to y 2.46, is the
/// banner's.
inline const Vec2 kTopLeft{-4.8, 2.5};
inline const Vec2 kTopRight{4.8, 2.5};

enum class Hue { Berry, Mint, Lilac, Gold, Sky };

/// The path of a round button's sprite. The icons are listed in assets/sprites/kit.json.
std::string round_sprite(std::string_view icon, Hue hue);

/// Makes an object a UI button as large as what it draws, with the usual click.
Button& make_button(Object& object, Action action);
Object& button(Object& parent, std::string name, std::string_view path, Vec2 at, Action action);
Object& round_button(Object& parent, std::string name, std::string_view icon, Hue hue, Vec2 at, Action action);
/// A wide button with a caption, an icon, or both. Either may be empty.
Object& pill_button(Object& parent, std::string name, std::string_view icon, std::string caption, Hue hue, Vec2 at,
                    float width, Action action);

/// Makes an object a `TapButton`, with the usual click, that calls a handler on release or already on the press.
workshop::TapButton& on_tap(Object& object, const Action& action);
workshop::TapButton& on_press(Object& object, const Action& action);

/// "CoinBar", top right, showing "Coins". Its label is its first child.
Object& coin_bar(Object& ui, Vec2 at = {4.4, 2.52});

/// A bar that fills from left to right as the local x of its mask object goes from `empty_x` to `full_x`.
struct MaskTravel {
  std::string name;
  float empty_x;
  float full_x;
};
Object& masked_bar(Object& parent, std::string name, Vec2 at, float width, const MaskTravel& mask, int order = 0);
/// A bar whose child "Fill" is an image to be filled.
Object& fill_bar(Object& parent, std::string name, Vec2 at, float width);

/// An empty list; put its items under `content`, along x from 0 or down y from 0.
ScrollView& scroll_list(Object& parent, std::string name, Vec2 at, Vec2 size, ScrollView::Axis axis, float length);

/// A card with a grid of items that scrolls up and down. The list is the card's first child.
struct ItemPanel {
  struct Layout {
    int columns = 2;
    float height = 4.3;
    Vec2 cell{0.94, 0.98};
  };

  Object& card;
  ScrollView& list;
  Layout layout;

  /// Where the next child of `list.content` belongs. Asking makes the list long enough for it.
  Vec2 next_place() const;
  /// A round button in the next place, whose first child "Icon" is an image of the item.
  Object& add_item(std::string name, std::string_view icon, Action action, std::string_view slot = "Kit/Slot") const;
};
ItemPanel item_panel(Object& parent, std::string name, Vec2 at, const ItemPanel::Layout& layout = {});

}  // namespace pyxo::kit
