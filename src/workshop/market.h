#pragma once

#include <array>

#include "shell/prelude.h"

namespace pyxo::workshop {

/// On every item of a rack: notes which of them the pointer last went down on.
class GetName1 : public Component {
 public:
  static Handle<Object>& clickedCardName();

  void on_pointer_down() override;
  /// A second finger is not the pointer, but presses the item's button all the same.
  void on_frame() override;
};

/// Shopping for the product in `making_name`. Every child of a rack is an item with a `TapButton`. Every child of a
/// list is a line: its sprite's name is an item's with "_1" added, and its first child is a tick.
class Pyxo_Makeup_Market_Script : public Component {
 public:
  /// The sorting order of what has been picked.
  static constexpr int kInCart = 12;
  /// Where picked items land, in the space of their rack.
  static inline const Rect kCartSpots{{-1.458, -2.41}, {0.297, -2.31}};
  static constexpr float kUsualCartY = -2.353;

  Handle<Object> blushon_rack, blushon_rack1;
  Handle<Object> lipstick_rack, lipstick_rack1;
  Handle<Object> eyeshade_rack, eyeshade_rack1;
  Handle<Object> mascara_rack, mascara_rack1;
  Handle<Object> nails_rack, nails_rack1;
  /// The spot that was last drawn in the cart.
  float posX = 0;
  float posY = 0;
  /// The lines ticked for each product, and whether its Next button has been brought in.
  int blushon = 0, lipstick = 0, eyeshade = 0, mascara = 0, nails = 0;
  bool blushon_helper = false, lipstick_helper = false, eyeshade_helper = false, mascara_heper = false,
       nails_helper = false;

  struct Product {
    template <class Field>
    using Member = Field Pyxo_Makeup_Market_Script::*;

    std::string_view making_name;
    const char* picture;
    const char* list;
    const char* handler;
    std::array<Member<Handle<Object>>, 2> racks;
    Member<int> count;
    Member<bool> complete;
    int needed;
  };
  static const Product kBlush, kEyeShadow, kLipstick, kMascara, kNailPolish;

  void on_start() override { run(opening()); }
  void on_frame() override;
  Handlers handlers() override;

  static Routine next_btn();
  static void home_btn();

  /// An item that can be picked now and is still on the list; none before the shopping and after it.
  Object* wanted_item() const;

 private:
  static const Product* current_product();
  std::vector<Object*> items_of(const Product& product) const;

  Routine opening();
  Routine pick(const Product& product, Handle<Object> item);
  static Routine next_Btnfun();
};

}  // namespace pyxo::workshop
