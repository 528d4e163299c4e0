#pragma once

#include "shell/prelude.h"

namespace pyxo::contest {

/// A view of one place in an item panel. Child 0 is the item's button. A locked item has a cover as child 1, whose
/// own child 0 is the price. The object's name is its key in the save.
struct Slot {
  Object& object;

  const std::string& icon() const { return object.child(0).renderer().sprite_name(); }
  std::string bought_key() const { return object.name() + "_buy"; }

  bool has_cover() const { return object.child_count() > 1; }
  Object& cover() const { return object.child(1); }
  Object& price() const { return cover().child(0); }
  bool costs_coins() const { return has_cover() && cover().renderer().sprite_name() == "button-coin"; }
  bool available() const { return !has_cover() || cover().renderer().color.a == 0; }

  /// Takes the cover away.
  void unlock() const {
    let_through();
    cover().set_active(false);
  }
  /// Leaves the cover in place, unseen and without its price.
  void waive_price() const {
    let_through();
    price().set_active(false);
  }

 private:
  void let_through() const {
    cover().renderer().color = {1, 1, 1, 0};
    cover().get<Button>().set_enabled(false);
    object.child(0).get<Button>().set_enabled(true);
  }
};

}  // namespace pyxo::contest
