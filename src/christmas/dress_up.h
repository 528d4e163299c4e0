#pragma once

#include "christmas/item_picker.h"

namespace pyxo::christmas {

/// The second half of the makeover: the whole figure, in the makeup of the first. Its own picks are kept nowhere.
class Christmas_Dressup_Script : public Component {
 public:
  enum Kind { Dress, Hair, Shoes, Scarf, Cap };

  /// In the order of `Kind`.
  static constexpr Landing kLandings[] = {{"Dress_Container", {0, -0.719}},
                                          {"Hair_Container", {-0.088, 2.128}},
                                          {"Shoes_Container", {0.392, -2.487}},
                                          {"Scarf_Container", {0.032, 0.894}},
                                          {"Cap_Container", {-0.088, 2.181}}};
  static constexpr int kDressOrder = 7;
  static constexpr int kHairOrder = 8;
  static constexpr int kShoesOrder = 10;

  Handle<Object> camera;
  Handle<Object> dress_panel, hair_panel, scarf_panel, shoes_panel, cap_panel;
  /// `lips_array` holds the glitter lips too.
  Sprites blushon_array, earing_array, necklace_array, lips_array, lens_array, eyebrow_array, eyeshade_array,
      eyelash_array, sticker_array;
  Handle<ScrollView> dress_scroll, hair_scroll, scarf_scroll, shoes_scroll, cap_scroll;
  Sprites dress_array, hair_array, scarf_array, shoes_array, cap_array;
  Handle<Object> dress_inst, hair_inst, scarf_inst, cap_inst, shoes_inst;
  ItemButtons dress_ad_array, hair_ad_array, scarf_ad_array, cap_ad_array, shoes_ad_array;

  const Category& category(Kind kind) const { return picker_.category(kind); }
  Signal<>& zooming_out() { return picker_.zooming_out; }

  void on_start() override;
  void on_frame() override;
  Handlers handlers() override;

  void dress_button() { picker_.open_panel(Dress); }
  void hair_button() { picker_.open_panel(Hair); }
  void shoes_button() { picker_.open_panel(Shoes); }
  void scarf_button() { picker_.open_panel(Scarf); }
  void cap_button() { picker_.open_panel(Cap); }

  void dress_panel_work() { run(dress_wait(put_over(Dress, *dress_inst))); }
  void hair_panel_work() { run(hair_wait(put_over(Hair, *hair_inst))); }
  void shoes_panel_work() { run(shoes_wait(put_over(Shoes, *shoes_inst))); }
  void scarf_panel_work() { put_instead(Scarf, *scarf_inst); }
  void cap_panel_work() { put_instead(Cap, *cap_inst); }

  static void home();
  static void replay();
  static void more();
  static void rate();
  /// The way out before the celebration has brought Home in.
  static void back_btn() { home(); }

 private:
  std::vector<Category> categories();
  /// She keeps on what she wears until the new piece has landed and settles.
  Object& put_over(Kind kind, Object& holder);
  void put_instead(Kind kind, Object& holder);

  static Routine settle(Handle<Object> obj, std::string_view base_piece, int order);
  static Routine dress_wait(Object& obj) { return settle(obj, "Character_Dress", kDressOrder); }
  static Routine hair_wait(Object& obj) { return settle(obj, "Character_Hair", kHairOrder); }
  static Routine shoes_wait(Object& obj) { return settle(obj, "Character_Shoes", kShoesOrder); }

  bool dress_helper = false, hair_helper = false, scarf_helper = false, shoes_helper = false, cap_helper = false;
  ItemPicker picker_{*this, camera, categories()};
};

}  // namespace pyxo::christmas
