#pragma once

#include <array>

#include "restaurant/drinks.h"

namespace pyxo::restaurant {

/// What a kitchen's stations and customers share: the difficulty, the slots and the looks of the food. It carries
/// cooked food to the plates, and dishes to the customers or the bin.
class PlaceHolderManager : public Component {
 public:
  /// What each customer's coin is worth until it is collected.
  int CounterCoin1 = 0, CounterCoin2 = 0, CounterCoin3 = 0, CounterCoin4 = 0;
  int CustomerCounter = 0;
  int CustomerCallTime = 0;  ///< Seconds from one call to the next.
  int barTime = 0;           ///< Seconds of patience.

  /// What may be ordered in the last, the middle and the first slot of a bubble.
  Sprites OrderPLaceOne, OrderPLaceTwo, OrderPLaceThree;
  /// The tick of a served slot.
  const Sprite* orderMatch = nullptr;
  const Sprite* BunBurger = nullptr;
  const Sprite* BunHotdog = nullptr;
  // What a plate shows once the cooked food is on it. A donut counts as chicken and a pizza as fish.
  const Sprite* HalfCookedHotDog = nullptr;
  const Sprite* HalfCookedBurger = nullptr;
  const Sprite* HalfCookedChicken = nullptr;
  const Sprite* HalfCookedFish = nullptr;
  const Sprite* HalfCookedSteak = nullptr;
  /// Raw, then cooked. `Hotdog` goes on with the hotdogs with yellow and with red sauce.
  Sprites MeatBall, Hotdog, Chicken;
  /// Every dish that the kitchen's toppings can make, looked up by name.
  Sprites Burger;
  Objects Plate, Grill, Drink;

  /// A piece of food is on its way to the slot of an order.
  Signal<Object&, Object&> served;

  void on_create() override;
  void on_start() override;
  Handlers handlers() override { return {HANDLER(HalfCookedItem), HANDLER(PlateBtn), HANDLER(CheckBin)}; }

  /// Customers count from 0 here.
  int& coin_of(int customer) {
    return *std::array{&CounterCoin1, &CounterCoin2, &CounterCoin3, &CounterCoin4}.at(customer);
  }
  void RestingMachine(Object& go) { run(ResetGlasses(go)); }

 private:
  void HalfCookedItem();
  void PlateBtn();
  void CheckBin();

  Object* bun_named(std::string_view name) const;
  Object* empty_piece() const;
  void throw_away(Object& holder);
  void AnimateOrder(Object& go, const std::string& target);
  Routine CallBackOrderMatch(std::string target) const;
  static Routine ResetGlasses(Handle<Object> go);

  bool binFlag = false;
};

/// A list of a scene's sounds.
class SoundManager : public Component {
 public:
  std::vector<Handle<AudioSource>> audioSources;
};

}  // namespace pyxo::restaurant
