#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/prelude.h"

// The two objects that carry values from one scene to the next. Neither is saved; an empty string means "none".
namespace pyxo {

struct Christmas_GameManager {
  static Christmas_GameManager& Instance() { return per_launch<Christmas_GameManager>(); }

  std::string nail_shape;
  /// Where the loading scene is to go. Nothing clears it.
  std::string scene_name;

  // The sprites picked in the Christmas makeup scene.
  std::string blushon_name;
  std::string earing_name;
  std::string necklace_name;
  std::string lens_name;
  std::string lips_name;
  std::string sticker_name;
  std::string eyebrow_name;
  std::string eyeshade_name;
  std::string eyelash_name;

  /// The workshop's product: "blushon", "eyeshade", "lipstick", "mascara" or "nails".
  std::string making_name;

  // The restaurant: this game's earnings, the level's label, the chosen kitchen, the level button pressed last.
  int TargetMoney = 0;
  std::string name;
  std::string SceneName;
  std::string pref;
};

struct GameManager {
  static GameManager& Instance() { return per_launch<GameManager>(); }

  // The sprite that the contest's doll wears on each layer. Where there are two, the "1" is the back of the eyes
  // or the coat, or the face beside the body. Bags: left hand, right hand, left shoulder, right shoulder.
  std::string dress_name, skirt_name, top_name, tunic_name, background_name, underwear_name, hair_name, hair_name1,
      earing_name, shoe_name, hat_name, glasses_name, muslimdress_name, lips_name, eyes_name, eyes_name1, brows_name,
      necklace_name, hijab_name, scarf_name, irises_name, fdecor_name, glove_name, bracelet1_name, bracelet2_name,
      bag1_name, bag2_name, bag3_name, bag4_name, pants_name, skin_name, skin_name1, coat_name, coat_name1,
      jackets_name, blush_name, tights_name, socks_name;

  std::string DressScene_Selection;
  /// The salon's character: "Character_1" to "Character_4".
  std::string Char_No;

  // For each of the contest's categories, the icon's name of every item that was open when the dress-up was left.
  template <std::size_t Length>
  using Available = std::array<std::string, Length>;
  Available<30> hair;
  Available<6> underwear;
  Available<20> lip;
  Available<12> irises;
  Available<10> blush;
  Available<15> glasses;
  Available<13> facedecor;
  Available<12> eyes;
  Available<20> earings;
  Available<12> brows;
  Available<6> skin;
  Available<49> dress;
  Available<30> top;
  Available<15> tunic;
  Available<30> skirt;
  Available<15> jacket;
  Available<8> coat;
  Available<30> pant;
  Available<10> tight;
  Available<6> sock;
  Available<20> shoe;
  Available<16> hat;
  Available<15> necklace;
  Available<15> gloves;
  Available<10> scarf;
  Available<10> Bracelet_left;
  Available<10> Bracelet_right;
  Available<10> shoulder_left;
  Available<10> shoulder_right;
  Available<6> Lefthand_bag;
  Available<6> Righthand_bag;
  Available<6> hijab;

  /// Starts of a scene with the rate-us panel since the panel last showed.
  int panelcount = 0;
  /// The network was reachable at the splash.
  bool interconnection = false;
};

/// A string field of either object by its name, for tools. "Type.field" tells apart the names that both have;
/// a bare one of those means the `Christmas_GameManager`'s. Nothing when there is no such field.
std::string* state_field(std::string_view name);

}  // namespace pyxo
