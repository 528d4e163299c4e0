#pragma once

#include "shell/prelude.h"

namespace pyxo::restaurant {

/// Shows and sells a kitchen's locks. They are the children of "Lock", each named after its key; a lock's first
/// child is its pop-up, named after the price.
class BurgerLockManager : public Component {
 public:
  void on_start() override;
  Handlers handlers() override { return {HANDLER(OpenPopUp), HANDLER(cross), HANDLER(BuyItems)}; }

 private:
  static void CheckLocks();
  static void OpenPopUp();
  static void cross();
  static void BuyItems();
};

/// Shows the fish and donut kitchens of a chooser as open.
class ManageKitchen : public Component {
 public:
  void on_start() override;
};

}  // namespace pyxo::restaurant
