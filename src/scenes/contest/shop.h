#pragma once

#include "contest/dressup.h"

namespace pyxo::scenery::fashion {

/// The coin bar and the button that opens the store.
void purse_corner(Object& ui, contest::CoinStore& controller, std::string bar_name);
/// The store's pop-up. The two scenes open every item in different ways.
void store_popup(Object& ui, contest::CoinStore& controller, std::string unlock_handler);
/// The dialogue after a purchase, and the prompt for an empty purse.
void purchase_popups(Object& ui, contest::Dressup& dressup);

}  // namespace pyxo::scenery::fashion
