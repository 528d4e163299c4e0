/*
 * Sets up the pizza level: the grill's looks go to a PizzaManager, the dishes and orders to the
 * diner's core, and furnish_soup_kitchen gets both.
 */
#include "scenes/restaurant/diner.h"
#include "scenes/restaurant/restaurant_scenes.h"

namespace pyxo::scenery {

void pizza_kitchen(Object& scene) {
  using diner::looks;
  diner::Diner diner(scene, restaurant::kPizzaScene, "Pizza", true);
  auto& cook = kit::controller<restaurant::PizzaManager>(scene, "PizzaManager");
  cook.Pizza = looks("Grill", {"pizza-raw", "pizza-baked"});
  // The plain pizza goes into the same field as the plain fish in the fish kitchen.
  diner.core.HalfCookedFish = load_sprite(diner::art("Dish/Pizza/pizza"));
  diner.core.OrderPLaceOne =
      looks("Order/Pizza", {"pizza", "pizzac", "pizzag", "pizzao", "pizzacg", "pizzago", "pizzacgo"});
  diner.core.OrderPLaceThree = looks("Order", {"Glass/Pizza", "Soup/Tomato"});
  furnish_soup_kitchen(diner, cook, "Pizza", "Tomato");
}

}  // namespace pyxo::scenery
