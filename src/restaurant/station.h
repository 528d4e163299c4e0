#pragma once

#include <functional>

#include "restaurant/kitchen_core.h"

namespace pyxo::restaurant {

/// The rules by which every kitchen grills, lays buns out, adds toppings and fills trays. Each press acts on the
/// first slot that fits, and does nothing when none does.
class Station : public Component {
 public:
  /// Three ways to cook for three seconds. The food then hops and wobbles, with a sizzle; with a sizzle and a pop;
  /// or with neither.
  Routine CookChicken(Handle<Object> go, const Sprite* cooked);
  Routine Cook(Handle<Object> go, const Sprite* cooked);
  Routine cook_quietly(Handle<Object> go, const Sprite* cooked);

 protected:
  using Cooking = Routine (Station::*)(Handle<Object> go, const Sprite* cooked);
  using PieceTest = std::function<bool(const Object&)>;

  static PlaceHolderManager& core() { return find<PlaceHolderManager>(); }

  /// `looks` begins with the raw and the cooked food.
  void grill(const Sprites& looks, Cooking cooking);
  void lay_bun(const Sprite* bun);

  /// The food on the first plate that holds some and passes the test.
  static Object* first_piece(const PieceTest& test);
  static bool has_topping(const Object& piece, char letter) {
    return food_name(piece).find(letter) != std::string::npos;
  }
  /// Appends the letter to the name of the first dish that passes the test. Without one, there is no sound.
  void add_topping(char letter, const PieceTest& takes_it, std::string_view sound = {});

  /// Takes five seconds. A portion that `hides_tray` is drawn with a bowl of its own.
  Routine fill_tray(Objects trays, bool hides_tray);

  /// Fills a timer's dial, which is child 1 of its child 0, then hides it and rings.
  static Routine GrillTimer(Handle<Object> go);

 private:
  void ChangeBurger(Object& go, std::string_view spName);
  static Routine FriesClock();
};

}  // namespace pyxo::restaurant
