/*
 * Walks the item panels at start and labels the coin-priced covers in child order from a running
 * price that restarts with each panel.
 */
#include "contest/prices.h"

#include "contest/dressup.h"

namespace pyxo::contest {

void Coin::on_start() {
  for (const Handle<Object>& panel : find<Dressup>().PanelArray1) {
    save_price = starting_price;
    for (Object* place : panel->child(0).children()) {
      if (const Slot slot{*place}; slot.has_cover()) treat(slot);
    }
  }
}

void Coin::treat(const Slot& slot) {
  log::info("{}", slot.object.name());
  if (slot.costs_coins()) hand_out_price(slot);
}

void Coin::hand_out_price(const Slot& slot) {
  slot.price().get<Label>().text = std::to_string(save_price);
  // Moves on only when a label is written: 100 with a difference of 50 gives 100, 150, 200, and
  // waived slots use up no step.
  save_price += price_difference;
}

void coins::treat(const Slot& slot) {
  if (!slot.costs_coins()) return;
  saved().get_int("w2") != 0 ? slot.waive_price() : hand_out_price(slot);
}

}  // namespace pyxo::contest
