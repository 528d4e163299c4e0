#pragma once

#include "restaurant/customers.h"
#include "restaurant/kitchen_core.h"
#include "support/fixture.h"

namespace pyxo::restaurant {

class KitchenTest : public GameTest {
 protected:
  static PlaceHolderManager& core() { return find<PlaceHolderManager>(); }
  static CharacterManager& customers() { return find<CharacterManager>(); }
  static std::string text_of(std::string_view label) { return find(label).get<Label>().text; }

  /// The name of the food on a plate, tray or holder; empty when there is none.
  static std::string on(std::string_view holder) {
    const Object& piece = piece_of(find(holder));
    return is_there(piece) ? food_name(piece) : "";
  }

  /// Enters a kitchen to which nobody comes unless the test calls them. They have 36 s of patience.
  void enter_quiet(std::string_view scene) {
    enter(scene);
    customers().cancel_calls("CallCustomer");
    core().barTime = 36;
  }

  void tap(std::initializer_list<std::string_view> objects) {
    for (const std::string_view object : objects) play->tap(object);
  }

  /// Calls a customer of the burger kitchen, who orders these three. They are paths below "Restaurant/Order/".
  static void call_for(const std::string& first, const std::string& second, const std::string& third) {
    core().OrderPLaceThree = {load_sprite("Restaurant/Order/" + first)};
    core().OrderPLaceTwo = {load_sprite("Restaurant/Order/" + second)};
    core().OrderPLaceOne = {load_sprite("Restaurant/Order/" + third)};
    customers().receive("CallCustomer");
  }

  static void put_on_plate(int plate, const std::string& dish) {
    piece_of(*core().Plate[plate - 1]).set_scale(kAssembledScale).renderer().sprite =
        load_sprite("Restaurant/Dish/" + dish);
  }
};

}  // namespace pyxo::restaurant
