#pragma once

#include "contest/dressup.h"

namespace pyxo::scenery::fashion {

void store_button(Object& ui, contest::CoinStore& controller);
/// The store's pop-up and, in front of it, the coin bar; so add it last.
/// The two scenes open every item in different ways.
void store_popup(Object& ui, contest::CoinStore& controller, std::string unlock_handler);
/// The dialogue after a purchase, and the prompt for an empty purse.
void purchase_popups(Object& ui, contest::Dressup& dressup);

}  // namespace pyxo::scenery::fashion
