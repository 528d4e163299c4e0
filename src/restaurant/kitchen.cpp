/*
 * Holds the rules that kitchens share for locked slots and for moving food. A slot past the free
 * ones is open when its saved key is 1, and the key's name depends on the scene. Hops and clearing
 * both use a component that remembers where an object stood, so food cleared in mid-air goes back
 * there.
 */
#include "restaurant/kitchen.h"

#include "engine/effects/sprite_effects.h"

namespace pyxo::restaurant {
namespace {

/// Where an object stood before its first hop. A hop that begins in the air must not end there.
class Foothold : public Component {
 public:
  Vec3 place{};

  void on_create() override { place = object().position(); }
};

}  // namespace

void show_purse() { kPurse.show_on(find("TextCoin")); }

std::string SlotKind::key(int index, std::string_view scene) const {
  const char* suffix = scene == kDonutScene ? "-donut" : is_one_of(scene, {kFishScene, kPizzaScene}) ? "-fish" : "";
  return fmt::format("{}{}Lock{}", name, index + 1, suffix);
}

bool SlotKind::is_open(int index, std::string_view scene) const {
  return index < always_open || key_is_set(key(index, scene));
}

// Free slots get no key: for grills, open(4) saves only "Grill3Lock" and "Grill4Lock", with the
// scene's suffix.
void SlotKind::open(int count) const {
  for (int i = always_open; i < count; ++i) saved().set(key(i), 1);
}

bool is_one_of(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::count(names, name) > 0;
}

void grow(Object& food, float scale) { food.scale_to(Vec3(scale), 0.2).ease(Ease::OutBack); }

void hop(Object& object) { object.jump_to(object.get_or_add<Foothold>().place, 0.5, 1, 0.1); }

void clear_away(Object& food) {
  // Running tweens must end first, or they would move and scale the food again after the reset.
  tweens().kill_all_of(food);
  if (const auto* foothold = food.try_get<Foothold>()) food.set_position(foothold->place);
  food.set_scale(0);
}

Routine JellyAffect(Handle<Object> go) {
  go->get<JellyWobble>().set_enabled(true);
  co_await seconds(0.5);
  go->get<JellyWobble>().set_enabled(false);
}

void pulse(Object& icon) {
  icon.scale_to(1.1F, 0.1).yoyo(5);
  icon.scale_to(1.F, 0.1).delay(1);
}

}  // namespace pyxo::restaurant
