/*
 * Sets up the fish level: the grill's looks go to a FishManager, the dishes and orders to the
 * diner's core, and furnish_soup_kitchen gets both.
 */
#include "scenes/restaurant/diner.h"
#include "scenes/restaurant/restaurant_scenes.h"

namespace pyxo::scenery {

void fish_kitchen(Object& scene) {
  using diner::looks;
  diner::Diner diner(scene, restaurant::kFishScene, "Fish", false);
  auto& cook = kit::controller<restaurant::FishManager>(scene, "FishManager");
  cook.Fish = looks("Grill", {"fish-raw", "fh"});
  diner.core.HalfCookedFish = load_sprite(diner::art("Dish/Fish/fish"));
  // The added letters are Chilli, Spinig and Onion: "fishcg" has the first two.
  diner.core.OrderPLaceOne = looks("Order/Fish", {"fish", "fishc", "fishg", "fisho", "fishcg", "fishgo", "fishcgo"});
  diner.core.OrderPLaceThree = looks("Order", {"Glass/Fish", "Soup/Pumpkin"});
  furnish_soup_kitchen(diner, cook, "Fish", "Pumpkin");
}

}  // namespace pyxo::scenery
