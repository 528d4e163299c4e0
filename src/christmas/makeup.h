/*
 * Declares the makeup scene's component, whose thin button handlers pass a `Kind` to a few private
 * methods. A category button opens its panel and aims the stars; an item button then paints or
 * hangs the pick. The picker works on the fields by reference, so it sees what they hold at the
 * time of use.
 */
#pragma once

#include "christmas/item_picker.h"

namespace pyxo::christmas {

/// The first half of the makeover: her face, close up. Every pick is kept in `Christmas_GameManager`.
class Christmas_Makeup_Script : public Component {
 public:
  enum Kind { Blush, Earrings, Eyebrows, Lenses, EyeShadow, Lips, GlitterLips, Necklace, Sticker, Eyelashes };

  // "Earing_Cont" is where the copy is hung; the similar "Earing_Container" in `categories()` is a
  // prefix of saved keys.
  static constexpr Landing kEarrings{"Earing_Cont", {2.184, -0.331}};
  static constexpr Landing kNecklace{"Necklace_Cont", {2.184, -1.333}};

  Handle<Object> camera;
  Handle<Object> blushon_panel, earing_panel, eyebrow_panel, lens_panel, eyeshade_panel, lips_panel, glitter_lips_panel,
      necklace_panel, sticker_panel, eyelash_panel;
  Handle<ScrollView> blushon_scroll, earing_scroll, eyebrow_scroll, lens_scroll, eyeshade_scroll, lips_scroll,
      glitter_lips_scroll, necklace_scroll, sticker_scroll, eyelash_scroll;
  Sprites blushon_array, earing_array, eyebrow_array, lens_array, eyeshade_array, lips_array, glitter_lips_array,
      necklace_array, sticker_array, eyelash_array;
  // Templates: each pick hangs a copy. Both must be set before an item of theirs is pressed.
  Handle<Object> earing_inst, necklace_inst;
  // At start each item listed here is looked up under its saved key, and its lock cover comes off
  // if a video has opened it before.
  ItemButtons blushon_ad_array, earing_ad_array, eyebrow_ad_array, lens_ad_array, eyeshade_ad_array, lips_ad_array,
      glitter_ad_array, necklace_ad_array, sticker_ad_array, eyelash_ad_array;

  const Category& category(Kind kind) const { return picker_.category(kind); }
  Signal<>& zooming_out() { return picker_.zooming_out; }
  /// Puts the stars where that kind of makeup goes.
  static void aim_stars(Kind kind);

  void on_start() override { picker_.start(); }
  void on_frame() override;
  Handlers handlers() override;

  void blushon_button() { open(Blush); }
  void earing_button() { open(Earrings); }
  void eyebrow_button() { open(Eyebrows); }
  void lens_button() { open(Lenses); }
  void eyeshadow_button() { open(EyeShadow); }
  void lips_button() { open(Lips); }
  void glitter_lips_button() { open(GlitterLips); }
  void necklace_button() { open(Necklace); }
  void sticker_button() { open(Sticker); }
  void eyelash_button() { open(Eyelashes); }

  void blushon_panel_work() { paint(Blush, "Character_Blushon"); }
  void earing_panel_work() { hang(Earrings, *earing_inst, kEarrings); }
  void eyebrow_panel_work() { paint(Eyebrows, "Character_EyeBrow"); }
  void lens_panel_work() { paint(Lenses, "Character_Lens"); }
  void eyeshadow_panel_work() { paint(EyeShadow, "Character_EyeShadow"); }
  void lips_panel_work() { paint(Lips, "Character_Lips"); }
  // The same object as for plain lips, so the later pick of the two replaces the earlier one, on
  // the face and in the stored name.
  void glitter_lips_panel_work() { paint(GlitterLips, "Character_Lips"); }
  void necklace_panel_work() { hang(Necklace, *necklace_inst, kNecklace); }
  void sticker_panel_work() { paint(Sticker, "Character_Sticker"); }
  void eyelash_panel_work() { paint(Eyelashes, "Character_EyeLash"); }

  static void home_btn();
  static void next_btn();
  /// The way out before the celebration has brought Home in.
  static void back_btn() { home_btn(); }

 private:
  std::vector<Category> categories();
  void open(Kind kind);
  void paint(Kind kind, std::string_view renderer);
  void hang(Kind kind, Object& holder, const Landing& landing);

  // Nine flags for ten kinds: plain and glitter lips share lips_helper, so one of them is enough
  // for the end.
  bool blushon_helper = false, earing_helper = false, eyebrow_helper = false, lens_helper = false,
       eyeshade_helper = false, lips_helper = false, necklace_helper = false, sticker_helper = false,
       eyelash_helper = false;
  // Last, so that the fields its categories refer to are initialised first. The picker cannot be
  // copied, so neither can this component, and the references stay with their owner.
  ItemPicker picker_{*this, camera, categories()};
};

}  // namespace pyxo::christmas
