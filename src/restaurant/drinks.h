#pragma once

#include "restaurant/kitchen.h"

namespace pyxo::restaurant {

/// The name of a full glass's sprite.
inline constexpr std::string_view kFullGlass = "fill-glass";

class DrinkManager : public Component {
 public:
  /// The empty glass, the full one, and another full one for the third tap.
  Sprites Glass;
  /// Its first three children are the streams.
  Handle<Object> DrinkMachine;
};

/// One way of filling the three glasses.
struct Pouring {
  std::string_view keys_of;  ///< The kitchen whose keys open the second and third glass.
  int third_look;            ///< Which of the `Glass` sprites the third one gets.
  bool hops;

  Routine FillGlass1() const { return fill(0); }
  Routine FillGlass2() const { return fill(1); }
  Routine FillGlass3() const { return fill(2); }
  /// Does nothing for a locked glass. They count from 0.
  Routine fill(int index) const;
  /// Shows the glass empty, and fills it again if it is one of "Glass1" to "Glass3".
  Routine refill(Handle<Object> glass) const;
};

}  // namespace pyxo::restaurant
