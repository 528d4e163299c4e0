/*
 * Sets up the donut level on a Diner, which brings the shared stage, core and coins. The
 * DonutManager gets the grill's sprites and the taps on the supplies, while the core gets the
 * looks of dishes and orders.
 */
#include "restaurant/donut_kitchen.h"

#include "scenes/restaurant/diner.h"
#include "scenes/restaurant/restaurant_scenes.h"

namespace pyxo::scenery {

void donut_kitchen(Object& scene) {
  using diner::looks;
  diner::Diner diner(scene, restaurant::kDonutScene, "Donut", true);
  auto& cook = kit::controller<restaurant::DonutManager>(scene, "DonutManager");
  cook.Donut = looks("Grill", {"donut-raw", "donut-cooked"});

  restaurant::PlaceHolderManager& core = diner.core;
  core.HalfCookedChicken = load_sprite(diner::art("Dish/Donut/bm"));
  core.Burger = diner::every_look_in("Dish/Donut");
  // The letters after "bm" are the additions listed for the helping hand below: "bmpt" is a donut
  // with Pink and Toping.
  core.OrderPLaceOne = looks("Order/Donut", {"bmp", "bmpt", "bmpc", "bmptc"});
  core.OrderPLaceTwo = looks("Order/Donut", {"bm", "bmk", "bmkt", "bmkc", "bmktc"});
  core.OrderPLaceThree = looks("Order", {"juice"});

  diner.add_juicer();
  diner.add_supplies("Donut", {{"Chocolate", call(cook, "ChocolateBtn")},
                               {"Pink", call(cook, "PinkBtn")},
                               {"Toping", call(cook, "TopingBtn")},
                               {"Coconut", call(cook, "CoconutBtn")},
                               {"Donut", call(cook, "DonutBtn")}});
  // Takes cook.Donut, so the grill's looks have to be loaded before this.
  add_helping_hand(
      diner, {{{"bm", "Donut", cook.Donut}}, {{'k', "Chocolate"}, {'p', "Pink"}, {'t', "Toping"}, {'c', "Coconut"}}});
  diner.finish(call(diner.coins, "Home"));
}

}  // namespace pyxo::scenery
