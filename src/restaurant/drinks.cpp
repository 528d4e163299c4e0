#include "restaurant/drinks.h"

#include "restaurant/kitchen_core.h"

namespace pyxo::restaurant {

Routine Pouring::fill(int index) const {
  if (!kGlasses.is_open(index, keys_of)) co_return;
  const Handle<Object> glass = find<PlaceHolderManager>().Drink.at(index);
  const Handle<Object> stream = find<DrinkManager>().DrinkMachine->child(index);
  stream->particles().play();
  play("s_machine");
  play("s_pour");
  glass->set_scale(Vec3(1));
  co_await seconds(3);

  // It may have been thrown away while it was still empty, and nothing else would bring it back.
  glass->set_scale(Vec3(1));
  glass->renderer().sprite = find<DrinkManager>().Glass.at(index == 2 ? third_look : 1);
  stream->particles().stop();
  if (hops) hop(*glass);
  if (index == 0) play("s_ready");
}

Routine Pouring::refill(Handle<Object> glass) const {
  glass->renderer().sprite = find<DrinkManager>().Glass.at(0);
  for (int index = 0; index < 3; ++index) {
    if (glass->name() == fmt::format("Glass{}", index + 1)) co_await fill(index);
  }
}

}  // namespace pyxo::restaurant
