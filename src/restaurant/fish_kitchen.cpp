/*
 * Shares one set of presses and pours between two kitchens, with the main dish supplied by the
 * derived class and the pouring by its constructor.
 */
#include "restaurant/fish_kitchen.h"

namespace pyxo::restaurant {

void SoupKitchen::on_start() {
  run(pouring_.FillGlass1());
  run(pouring_.FillGlass2());
  run(pouring_.FillGlass3());
  show_purse();
}

Handlers SoupKitchen::handlers() {
  return {HANDLER(FishBtn),  HANDLER(SteakBtn),   HANDLER(ChilliBtn), HANDLER(SpinigBtn),
          HANDLER(OnionBtn), HANDLER(ChipsReady), HANDLER(home)};
}

void SoupKitchen::garnish(char letter, float least_scale) {
  add_topping(letter,
              [=](const Object& piece) { return piece.scale().x > least_scale && !has_topping(piece, letter); });
}

Routine SoupKitchen::ResetGlasses(Handle<Object> go) const {
  go->set_scale(1);
  co_await seconds(1);
  co_await pouring_.refill(go);
}

void FishManager::on_start() {
  kGrills.open(6);
  kPlates.open(6);
  kTrays.open(3);
  kGlasses.open(3);
  // Comes last because a pour ends at once for a locked glass, and the line above unlocks the
  // second and third.
  SoupKitchen::on_start();
}

}  // namespace pyxo::restaurant
