#pragma once

#include "contest/slot.h"

namespace pyxo::contest {

/// Writes the prices on the dress-up's covers. They rise within each panel, and bought items keep their place.
class Coin : public Component {
 public:
  int starting_price = 0;
  int price_difference = 0;

  void on_start() override;

 protected:
  /// Called for each slot that has a cover.
  virtual void treat(const Slot& slot);
  void hand_out_price(const Slot& slot);

 private:
  int save_price = 0;
};

/// The same, unless the runway's store has opened everything.
class coins : public Coin {
 protected:
  void treat(const Slot& slot) override;
};

}  // namespace pyxo::contest
