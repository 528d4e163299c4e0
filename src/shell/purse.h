#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "shell/prelude.h"

namespace pyxo {

/// A sum that stops at the ends of the 32-bit range instead of overflowing.
inline int saturating_sum(std::int64_t a, std::int64_t b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

/// Coins kept under a key of the save.
struct Purse {
  const char* key;

  int count() const { return saved().get_int(key); }
  void add(std::int64_t amount) const { saved().set(key, saturating_sum(count(), amount)); }
  /// Takes the price if there is enough, and says whether there was.
  bool spend(int price) const {
    if (count() < price) return false;
    add(-std::int64_t{price});
    return true;
  }
  /// Writes the count into the first label on or below a coin bar.
  void show_on(Object& coin_bar) const { coin_bar.first_below<Label>().text = std::to_string(count()); }
};

/// The purse that the menus, the workshop, the painting scene and the contest share.
inline constexpr Purse kCoins{"Coins"};

}  // namespace pyxo
