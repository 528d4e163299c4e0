#include "app/scene_list.h"

#include "scenes/christmas/christmas_scenes.h"
#include "scenes/contest/contest_scenes.h"
#include "scenes/painting/painting_scenes.h"
#include "scenes/puzzle/puzzle_scenes.h"
#include "scenes/restaurant/restaurant_scenes.h"
#include "scenes/salon/salon_scenes.h"
#include "scenes/shell/shell_scenes.h"
#include "scenes/workshop/workshop_scenes.h"

namespace pyxo {

SceneList scene_list() {
  return {
      {0, "Pyxo_Makeup_Splash", scenery::splash},
      {1, "Pyxo_Makeup_MainMenu", scenery::main_menu, "MainMenu"},
      {2, "Pyxo_Makeup_Hub", scenery::hub},
      {3, "Pyxo_Makeup_Loading", scenery::loading},
      {4, "ProductMenu", scenery::product_menu},
      {5, "Market", scenery::market},
      {6, "BlushMaker", scenery::blush_maker},
      {7, "EyeShadowMaker", scenery::eye_shadow_maker},
      {8, "LipstickMaker", scenery::lipstick_maker},
      {9, "MascaraMaker", scenery::mascara_maker},
      {10, "NailPolishMaker", scenery::nail_polish_maker},
      {11, "ContestDressUp", scenery::contest_dress_up},
      {12, "Painting", scenery::painting},
      {13, "KitchenHub", scenery::kitchen_hub},
      {14, "Pyxo_Makeup_UpdateScreen", scenery::update_screen},
      {15, "ColoingGame", scenery::puzzle_level},
      {16, "Splash", scenery::puzzle_splash},
      {17, "Gameplay", scenery::puzzle_menu},
      {18, "CharSelectionScene", scenery::char_selection},
      {19, "DressUpScene", scenery::dress_up},
      {20, "MakeUpScene", scenery::make_up},
      {21, "ContestCompare", scenery::contest_compare},
      {22, "BurgerLoading", scenery::kitchen_loading},
      {23, "Burger", scenery::burger_kitchen},
      {24, "PizzaKitchen", scenery::pizza_kitchen},
      {25, "DonutKitchen", scenery::donut_kitchen},
      {26, "FishKitchen", scenery::fish_kitchen},
      {27, "ChristmasMakeup", scenery::christmas_makeup},
      {28, "ChristmasDressUp", scenery::christmas_dress_up},
  };
}

}  // namespace pyxo
