/*
 * Holds the table that ties each scene's build index and name to the function that builds it. The
 * list is returned by value, so a caller can append scenes of its own, as the game's set-up does
 * before it looks up a first scene by name.
 */
#include "app/scene_list.h"

#include "scenes/christmas/christmas_scenes.h"
#include "scenes/contest/contest_scenes.h"
#include "scenes/painting/painting_scenes.h"
#include "scenes/puzzle/puzzle_scenes.h"
#include "scenes/restaurant/restaurant_scenes.h"
#include "scenes/salon/salon_scenes.h"
#include "scenes/shell/shell_scenes.h"
#include "scenes/workshop/workshop_scenes.h"
#include "shell/routes.h"

namespace pyxo {

SceneList scene_list() {
  using namespace scene_index;
  // The name is the key for a start by name, and close names are different scenes: "Splash" is the
  // puzzle's splash at index 16, while the game's own is "Pyxo_Makeup_Splash". A renamed row
  // breaks whatever loads it by the old name. The numbers written out run from 14 to 28 without a
  // gap, and a new row needs an index that no other row has.
  return {
      {kSplash, "Pyxo_Makeup_Splash", scenery::splash},
      {kMainMenu, "Pyxo_Makeup_MainMenu", scenery::main_menu, "MainMenu"},
      {kHub, "Pyxo_Makeup_Hub", scenery::hub},
      {kLoading, "Pyxo_Makeup_Loading", scenery::loading},
      {kProductMenu, "ProductMenu", scenery::product_menu},
      {kMarket, "Market", scenery::market},
      {kBlushMaker, "BlushMaker", scenery::blush_maker},
      {kEyeShadowMaker, "EyeShadowMaker", scenery::eye_shadow_maker},
      {kLipstickMaker, "LipstickMaker", scenery::lipstick_maker},
      {kMascaraMaker, "MascaraMaker", scenery::mascara_maker},
      {kNailPolishMaker, "NailPolishMaker", scenery::nail_polish_maker},
      {kContestDressUp, "ContestDressUp", scenery::contest_dress_up},
      {kPainting, "Painting", scenery::painting},
      {kKitchenHub, "KitchenHub", scenery::kitchen_hub},
      // Code loads the rest by name, so their indexes have no constants.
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
