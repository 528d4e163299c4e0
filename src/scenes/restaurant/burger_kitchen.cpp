/*
 * Sets up the burger and hotdog kitchen on top of the shared Diner. The Diner comes first, then
 * the two station controllers; the core gets its sprites, and the drinks, fries and supplies are
 * wired to handlers looked up by name. The recipes for the helping hand reuse the core's sprites,
 * so those have to be loaded before them, and finish closes the construction.
 */
#include "restaurant/burger_kitchen.h"

#include "scenes/restaurant/diner.h"
#include "scenes/restaurant/restaurant_scenes.h"

namespace pyxo::scenery {

void burger_kitchen(Object& scene) {
  using diner::art, diner::looks;
  diner::Diner diner(scene, restaurant::kBurgerScene, "Burger", false);
  auto& burgers = kit::controller<restaurant::FastFoodManager>(scene, "FastFoodManager");
  auto& hotdogs = kit::controller<restaurant::HotdogManager>(scene, "HotdogManager");

  restaurant::PlaceHolderManager& core = diner.core;
  core.MeatBall = looks("Grill", {"meat-raw", "meat-cooked"});
  core.Chicken = looks("Grill", {"chicken-raw", "Fill-Chicken-Piece"});
  core.Hotdog = looks("Grill", {"susage-raw", "susage-cooked"});
  // Appended behind the raw and cooked looks, which must stay at 0 and 1: the hotdog recipes below
  // pass this list on as their on_grill.
  std::ranges::copy(looks("Dish", {"ht-yellow", "ht-red"}), std::back_inserter(core.Hotdog));
  core.BunBurger = load_sprite(art("Dish/burger icon"));
  core.BunHotdog = load_sprite(art("Dish/ht"));
  core.HalfCookedBurger = load_sprite(art("Dish/Burger/bm"));
  core.HalfCookedHotDog = load_sprite(art("Dish/ht-meat"));
  core.HalfCookedChicken = load_sprite(art("Dish/Fill-Chicken-Piece"));
  core.Burger = diner::every_look_in("Dish/Burger");
  core.OrderPLaceOne =
      looks("Order/Burger", {"bm", "bmt", "bmp", "bmc", "bmo", "bmtp", "bmtc", "bmpc", "bmoc", "bmtpc"});
  core.OrderPLaceTwo = looks("Order", {"ht-meat", "ht-yellow", "ht-red", "Fill-Chicken-Piece"});
  core.OrderPLaceThree = looks("Order", {"Glass/Burger", "fries"});

  // Fills core.Drink, so it has to come before the third glass is given its look.
  diner.add_drink_machine();
  // Only the first two glasses are poured at the start.
  core.Drink[2]->renderer().sprite = load_sprite(art("Glass/Burger/third"));
  burgers.ChipsTray = diner.add_side_dish("Fryer", "Carton", "Dish/fries", call(burgers, "ChipsReady"));
  // Each name picks the sprite and also names the box, so "Bun" becomes "BunBtn". The recipes and
  // toppings below must spell it the same way.
  diner.add_supplies("Burger", {{"Bun", call(burgers, "BunBtn")},
                                {"Tomato", call(burgers, "TomatoBtn")},
                                {"Spinig", call(burgers, "SpinigBtn")},
                                {"Onion", call(burgers, "OnionBtn")},
                                {"Chees", call(burgers, "CheesBtn")},
                                {"MeatBall", call(burgers, "MeatBallBtn")},
                                {"Chicken", call(burgers, "ChickenBtn")},
                                {"Susage", call(hotdogs, "SusageBtn")},
                                {"HotdogBun", call(hotdogs, "BunBtn")},
                                {"YellowKatchapp", call(hotdogs, "YellowKatchapp")},
                                {"RedKatchapp", call(hotdogs, "RedKatchapp")}});
  // The first recipe whose base begins the dish's name is used, so "bm" serves all burgers. For
  // the dish "bmtc" with "bmt" on the plate, the first letter lacking is 'c', which sends the hand
  // to the Chees box.
  add_helping_hand(
      diner,
      {{{"bm", "MeatBall", core.MeatBall, "Bun", core.BunBurger},
        {"Fill-Chicken-Piece", "Chicken", core.Chicken},
        {"ht-meat", "Susage", core.Hotdog, "HotdogBun", core.BunHotdog},
        {"ht-yellow", "Susage", core.Hotdog, "HotdogBun", core.BunHotdog, "YellowKatchapp", core.HalfCookedHotDog},
        {"ht-red", "Susage", core.Hotdog, "HotdogBun", core.BunHotdog, "RedKatchapp", core.HalfCookedHotDog}},
       {{'t', "Tomato"}, {'p', "Spinig"}, {'o', "Onion"}, {'c', "Chees"}}});
  diner.finish(call(burgers, "home"));
}

}  // namespace pyxo::scenery
