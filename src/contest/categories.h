#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/game_state.h"

// What the doll can wear. One table of categories drives the dressing, the locks, the hand-off and the runway.
namespace pyxo::contest {

using Sprites = std::vector<const Sprite*>;
using Objects = std::vector<Handle<Object>>;

/// The sprites of each layer, in the order of its panel's items.
struct Wardrobe {
  Sprites background_array, underwear_array, lips_array, irises_array, blush_array, hair_array, glasses_array,
      facedecor_array, Eyesfront_array, Eyesback_array, earings_array, brows_array, Body_array, Face_array, dress_array,
      tops_array, tunics_array, skirts_array, jackets_array, CoatFront_array, CoatBack_array, pants_array, tights_array,
      socks_array, shoes_array, hat_array, necklace_array, scarf_array, gloves_array, bracelet_array1, bracelet_array2,
      bag_array1, bag_array2, bag_array3, bag_array4, hijab_array;
};

/// What the dress-up keeps for each category besides the worn sprites.
struct Closet {
  /// An item in two parts has no one sprite to show when it is bought, so its icon stands in.
  Sprites Eyes_icon, skin_icon, coat_icon;
  /// The slots of each item panel.
  Objects irises_panel, dress_panel, hair_panel, lip_panel, glasses_panel, earrings_panel, hat_panel, tops_panel,
      skirt_panel, tunic_panel, jacket_panel, shoes_panel, pants_panel, blush_panel, facedecor_panel, eyes_panel,
      eyes_panel1, brows_panel, coat_panel, tight_panel, gloves_panel, scarf_panel, braceletleft_panel,
      braceletright_panel, shoulderleftbag_panel, shoulderrightbag_panel, necklace_panel, background_panel,
      underwear_panel, skin_panel, socks_panel, hijab_panel, lefthandbag_panel, righthandbag_panel;
  /// Where the layer goes for each item.
  std::vector<Vec2> hat_pos, shoulderbag_pos, shoulderbag1_pos, dress_pos, top_pos, skirt_pos, facedecor_pos;
};

/// The sprite that a second press takes off again, for each layer that can be taken off.
struct ToggleMemories {
  std::string hair_save, earring_save, glasses_save, gloves_save, facedecor_save, hijab_save, sock_save, necklace_save,
      hat_save, dress_save, top_save, skirt_save, tunic_save, pant_save, tight_save, scarf_save, shoulderbag_save,
      shoulderbag1_save, handbag_save, handbag1_save, bracelet_save, bracelet1_save, blush_save, coat_save, jacket_save,
      mdress_save, wdress_save, veil_save, coat1_save;
};

/// One of the doll's layer objects.
struct Layer {
  /// How a worn sprite's name follows from its icon's.
  enum class Naming { WithoutIcon, Body, Face, Front, Back };

  std::string_view name;
  std::string_view rival;  ///< The same layer of the rival.
  Sprites Wardrobe::*sprites;
  std::string GameManager::*worn;
  std::string ToggleMemories::*memory = nullptr;  ///< None where an item can only be replaced.
  std::vector<std::string_view> hides{};          ///< The layers that cannot be worn with it.
  std::string_view rival_hides{};
  std::vector<Vec2> Closet::*positions = nullptr;
  Naming naming = Naming::WithoutIcon;
  bool sparkles = true;

  /// Empty for an icon that is not named like one.
  std::string sprite_name_for(std::string_view icon) const;
};

enum class Kind {
  Background,
  Underwear,
  Skin,
  Hair,
  Irises,
  Eyes,
  Brows,
  Lips,
  Blush,
  Glasses,
  Earrings,
  Facedecor,
  Hat,
  Necklace,
  Scarf,
  Gloves,
  BraceletLeft,
  BraceletRight,
  LeftHandBag,
  RightHandBag,
  LeftShoulderBag,
  RightShoulderBag,
  Hijab,
  Dress,
  Top,
  Tunic,
  Skirt,
  Jacket,
  Coat,
  Pants,
  Tights,
  Socks,
  Shoes,
};

enum class Zoom { Body, Face, Neck, LeftWrist, RightWrist };

struct Category {
  /// An array of the `GameManager`. Its name is also that of the category's sprites.
  struct Stock {
    std::string_view name;
    std::span<std::string> (*available)();
  };
  /// Which keys open a locked slot: the one that a purchase writes, or also the slot's bare name.
  enum class Keys { Either, BoughtOnly };

  Kind kind;
  std::string_view panel;
  Zoom zoom;
  Objects Closet::*slots;
  Stock stock;
  std::vector<Layer> layers;
  Keys keys = Keys::Either;
  Sprites Closet::*icons = nullptr;
};

const std::vector<Category>& categories();
const Category& category(Kind kind);
/// Nothing when no category has that item panel.
const Category* category_of_panel(std::string_view panel);
const Category& category_of_layer(std::string_view name);
const Layer& layer_named(std::string_view name);

void clear_worn_names();

}  // namespace pyxo::contest
