#pragma once

#include "restaurant/station.h"

namespace pyxo::restaurant {

/// A plain donut, "bm", takes one glaze and then either topping or both. The juicer fills the glasses by itself.
class DonutManager : public Station {
 public:
  Sprites Donut;

  void on_start() override;
  Handlers handlers() override;

 private:
  void DonutBtn() { grill(Donut, &Station::CookChicken); }
  void ChocolateBtn() { glaze('k'); }
  void PinkBtn() { glaze('p'); }
  void TopingBtn() { sprinkle('t'); }
  void CoconutBtn() { sprinkle('c'); }
  void DrinkManager() { run(PrepareDrink()); }

  void glaze(char letter);
  void sprinkle(char letter);
  Routine PrepareDrink();
};

}  // namespace pyxo::restaurant
