#pragma once

#include "restaurant/kitchen.h"

namespace pyxo::restaurant {

inline constexpr int kLevelCount = 20;

/// The restaurant's first screen: a food opens its panel of levels, and a level leads to that food's kitchen. Which
/// level it was makes no difference, since a kitchen draws its own.
class SelectionManager : public Component {
 public:
  /// The faces of the level buttons.
  Sprites Levels;
  /// The panel. Its first child is the frame that swings in and out.
  Handle<Object> SelectionLevel;
  const Sprite* Burger = nullptr;
  const Sprite* Pizza = nullptr;
  const Sprite* Donut = nullptr;
  const Sprite* Fish = nullptr;

  Handlers handlers() override;

 private:
  void OpenSelectionPanel() const;
  void SelectionLevelOpen() const;
  void SelectionLevelClose() const;
  static void LoadScene();
  static void home();
};

/// A food of the hub, and the names that go with it. Level buttons and their keys are the prefix and a number.
struct HubFood {
  std::string_view button;
  std::string_view grid;
  const Sprite* SelectionManager::*icon;
  std::string_view scene;
  std::string_view level_prefix;
};
inline constexpr HubFood kHubFoods[] = {
    {"BurgerBtn", "BurgerLevels", &SelectionManager::Burger, kBurgerScene, "burger_"},
    {"PizzaBtn", "PizzaLevels", &SelectionManager::Pizza, kPizzaScene, "pizza_"},
    {"DonutBtn", "DonutLevels", &SelectionManager::Donut, kDonutScene, "donut_"},
    {"FishBtn", "FishLevels", &SelectionManager::Fish, kFishScene, "Fish_"},
};

/// The kitchen chosen in the hub; the burger kitchen when none was.
const HubFood& chosen_food();

/// The wait between the hub and a kitchen.
class LoadingManager : public Component {
 public:
  void on_start() override { run(wait_and_load()); }

 private:
  static Routine wait_and_load();
};

/// A plainer level picker, with buttons named "1" to "20", that leads straight to the burger kitchen.
class SelectionBurger : public Component {
 public:
  void on_start() override;
  Handlers handlers() override;

 private:
  static void SelectLevel();
};

}  // namespace pyxo::restaurant
