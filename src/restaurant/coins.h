#pragma once

#include "shell/links.h"
#include "shell/prelude.h"

namespace pyxo::restaurant {

/// Collects the customers' coins, and answers the buttons of the end panels.
class CoinManager : public Component {
 public:
  void on_start() override;
  Handlers handlers() override;

 private:
  static void GoCoin1() { collect(1); }
  static void GoCoin2() { collect(2); }
  static void GoCoin3() { collect(3); }
  static void GoCoin4() { collect(4); }
  static void collect(int customer);

  static void NextLevel();
  static void retry();
  static void Home();
  static void PauseMenu();
};

/// A handler that plays the button sound and opens a page.
Handler link_button(std::string handler, Link link);

}  // namespace pyxo::restaurant
