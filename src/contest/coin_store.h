#pragma once

#include "shell/prelude.h"

namespace pyxo::contest {

/// Base of both scenes' controllers: the store in which everything is free, and the way home.
class CoinStore : public Component {
 public:
  Handle<Object> store;
  Handle<Object> close_btn;

  std::string_view coin_bar_name() const { return coin_bar_name_; }
  Handlers handlers() override;

  void Store_button() { set_store_open(true); }
  void close_store() { set_store_open(false); }
  void Hundred_coins() { grant(100); }
  void TwoHundred_coins() { grant(200); }
  void FiveHundred_coins() { grant(500); }
  void ThousandsHundred_coins() { grant(1000); }
  void Remove();
  void Home();

 protected:
  explicit CoinStore(std::string_view coin_bar_name) : coin_bar_name_(coin_bar_name) {}

  Object& coin_bar() const { return find(coin_bar_name_); }
  void grant(int amount) const;

 private:
  void set_store_open(bool open) const;

  std::string_view coin_bar_name_;
};

}  // namespace pyxo::contest
