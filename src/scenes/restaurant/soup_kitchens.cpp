#include "restaurant/fish_kitchen.h"
#include "scenes/restaurant/diner.h"
#include "scenes/restaurant/restaurant_scenes.h"

// The fish and the pizza kitchen, which differ in their main dish and their soup.
namespace pyxo::scenery {
namespace {

using diner::art, diner::looks;

/// `main_dish` names the dish's folder of sprites, the plain dish in it (in any letter case) and its crate.
void furnish(diner::Diner& diner, restaurant::SoupKitchen& cook, const std::string& main_dish,
             const restaurant::Sprites& on_grill, const std::string& soup) {
  restaurant::PlaceHolderManager& core = diner.core;
  cook.steak = looks("Grill", {"steak-raw", "st"});
  core.HalfCookedFish = load_sprite(art(fmt::format("Dish/{0}/{0}", main_dish)));
  core.HalfCookedSteak = load_sprite(art("Dish/Steak/steak"));
  core.Burger = diner::every_look_in("Dish/" + main_dish);
  std::ranges::copy(diner::every_look_in("Dish/Steak"), std::back_inserter(core.Burger));
  core.OrderPLaceTwo = looks("Order/Steak", {"steak", "steakc", "steakg", "steako", "steakgo", "steakco"});
  core.OrderPLaceThree = looks("Order", {"Glass/" + main_dish, "Soup/" + soup});

  diner.add_drink_machine();
  cook.soup = diner.add_side_dish("Pot/" + soup, "Bowl", "Soup/" + soup, call(cook, "ChipsReady"));
  // A bowl is hidden when its soup comes, and would leave a gap if that were thrown away.
  for (const Handle<Object>& bowl : cook.soup) kit::sprite(*bowl, "Spare", art("Bowl"), {}, diner::kWorktop);
  diner.add_supplies("Crate", {{"Chilli", call(cook, "ChilliBtn")},
                               {"Spinig", call(cook, "SpinigBtn")},
                               {"Onion", call(cook, "OnionBtn")},
                               {main_dish, call(cook, "FishBtn")},
                               {"Steak", call(cook, "SteakBtn")}});
  add_helping_hand(diner, {{{core.HalfCookedFish->name, main_dish, on_grill}, {"steak", "Steak", cook.steak}},
                           {{'c', "Chilli"}, {'g', "Spinig"}, {'o', "Onion"}}});
  diner.finish(call(cook, "home"));
}

}  // namespace

void fish_kitchen(Object& scene) {
  diner::Diner diner(scene, restaurant::kFishScene, "Fish", false);
  auto& cook = kit::controller<restaurant::FishManager>(scene, "FishManager");
  cook.Fish = looks("Grill", {"fish-raw", "fh"});
  diner.core.OrderPLaceOne = looks("Order/Fish", {"fish", "fishc", "fishg", "fisho", "fishcg", "fishgo", "fishcgo"});
  furnish(diner, cook, "Fish", cook.Fish, "Pumpkin");
}

void pizza_kitchen(Object& scene) {
  diner::Diner diner(scene, restaurant::kPizzaScene, "Pizza", true);
  auto& cook = kit::controller<restaurant::PizzaManager>(scene, "PizzaManager");
  cook.Pizza = looks("Grill", {"pizza-raw", "pizza-baked"});
  diner.core.OrderPLaceOne =
      looks("Order/Pizza", {"pizza", "pizzac", "pizzag", "pizzao", "pizzacg", "pizzago", "pizzacgo"});
  furnish(diner, cook, "Pizza", cook.Pizza, "Tomato");
}

}  // namespace pyxo::scenery
