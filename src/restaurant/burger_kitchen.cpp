/*
 * Opens the fast food kitchen's places and puts toppings and sauces on pieces that can take them,
 * by testing food names.
 */
#include "restaurant/burger_kitchen.h"

namespace pyxo::restaurant {

void FastFoodManager::on_start() {
  show_purse();
  kGrills.open(6);
  kPlates.open(6);
  kTrays.open(3);
}

Handlers FastFoodManager::handlers() {
  return {HANDLER(ChickenBtn), HANDLER(MeatBallBtn), HANDLER(BunBtn),     HANDLER(TomatoBtn), HANDLER(SpinigBtn),
          HANDLER(OnionBtn),   HANDLER(CheesBtn),    HANDLER(ChipsReady), HANDLER(home)};
}

void FastFoodManager::top_burger(char letter) {
  // The test turns down a piece that already has the topping, and the hotdog and chicken pieces,
  // which take none.
  add_topping(letter, [letter](const Object& piece) {
    return !has_topping(piece, letter) &&
           !is_one_of(food_name(piece), {"ht", "ht-meat", "ht-yellow", "ht-red", "Fill-Chicken-Piece"});
  });
}

void HotdogManager::add_sauce(const Sprite* sauced) {
  // Matches only a sausage without sauce; when there is none, the press does nothing.
  Object* hotdog = first_piece([](const Object& piece) { return food_name(piece) == "ht-meat"; });
  if (!hotdog) return;
  hotdog->renderer().sprite = sauced;
  play("s_sause");
  run(JellyAffect(hotdog));
  hop(hotdog->parent());
}

}  // namespace pyxo::restaurant
