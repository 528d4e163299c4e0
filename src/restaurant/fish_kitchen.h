#pragma once

#include "restaurant/station.h"

namespace pyxo::restaurant {

/// What the fish and the pizza kitchen have in common: a main dish and steak with three toppings, soup, and their
/// own pouring of the glasses.
class SoupKitchen : public Station {
 public:
  Sprites steak;
  Objects soup;

  void on_start() override;
  Handlers handlers() override;

  void RestingMachine(Object& go) { run(ResetGlasses(go)); }

 protected:
  explicit SoupKitchen(const Pouring& pouring) : pouring_(pouring) {}
  virtual const Sprites& main_dish() const = 0;

 private:
  void FishBtn() { grill(main_dish(), &Station::CookChicken); }
  void SteakBtn() { grill(steak, &Station::Cook); }
  void ChilliBtn() { garnish('c', 0.1); }
  void SpinigBtn() { garnish('g', 0.1); }
  void OnionBtn() { garnish('o', 0); }
  Routine ChipsReady() { return fill_tray(soup, true); }
  static void home() { load_scene_async("MainMenu"); }

  /// Passes over a dish that has not yet grown beyond `least_scale`.
  void garnish(char letter, float least_scale);
  Routine ResetGlasses(Handle<Object> go) const;

  Pouring pouring_;
};

class FishManager : public SoupKitchen {
 public:
  FishManager() : SoupKitchen({.keys_of = kFishScene, .third_look = 1, .hops = false}) {}

  Sprites Fish;

  void on_start() override;

 private:
  const Sprites& main_dish() const override { return Fish; }
};

/// Opens no slot itself: they are bought here, or opened by a visit to the fish kitchen.
class PizzaManager : public SoupKitchen {
 public:
  PizzaManager() : SoupKitchen({.keys_of = kFishScene, .third_look = 2, .hops = true}) {}

  Sprites Pizza;

 private:
  const Sprites& main_dish() const override { return Pizza; }
};

}  // namespace pyxo::restaurant
