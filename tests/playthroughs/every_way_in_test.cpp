/*
 * Checks that the game's scenes can be reached, first by taps from a freshly launched main menu,
 * then by giving the loading scene a route name.
 */
#include "shell/game_state.h"
#include "support/fixture.h"

namespace pyxo {
namespace {

using WayIn = GameTest;

TEST_F(WayIn, ANewPlayerReachesEveryModeFromTheLaunch) {
  struct Way {
    std::vector<const char*> taps;
    const char* scene;
  };
  const Way ways[] = {
      {{"Salon_Button"}, "CharSelectionScene"},
      {{"Contest_Button"}, "ContestDressUp"},
      {{"Restaurant_Button"}, "KitchenHub"},
      {{"Christmas_Button"}, "ChristmasMakeup"},
      {{"Play_Button", "MakeupWorkshop"}, "ProductMenu"},
      {{"Play_Button", "ColoringPuzzle/Lock", "ColoringPuzzle"}, "ColoingGame"},
      {{"Play_Button", "PaintColor/Lock", "PaintColor"}, "Painting"},
  };
  for (const Way& way : ways) {
    launch_to_main_menu();
    for (const char* control : way.taps) play->tap(control);
    // The macro turns an exception from until() into a failure that names the scene, and the loop
    // goes on to the next way.
    EXPECT_NO_THROW(play->until(way.scene)) << way.scene;
  }
}

TEST_F(WayIn, EachRouteLandsWhereItShould) {
  // Route names are case-sensitive: "dressup" leads to ChristmasDressUp, but "Dressup" to
  // CharSelectionScene.
  const std::pair<const char*, const char*> routes[] = {
      {"makeup", "ContestDressUp"},
      {"making", "ProductMenu"},
      {"kitchen", "KitchenHub"},
      {"lipstick", "LipstickMaker"},
      {"mascara", "MascaraMaker"},
      {"nails", "NailPolishMaker"},
      {"blushon", "BlushMaker"},
      {"eyeshade", "EyeShadowMaker"},
      {"home", "MainMenu"},
      {"Makeup_selection", "ProductMenu"},
      {"dressup", "ChristmasDressUp"},
      {"Dressup", "CharSelectionScene"},
      {"compare_character", "ContestCompare"},
      {"selection", "Pyxo_Makeup_Hub"},
      {"MakeUp", "MakeUpScene"},
      {"market", "Market"},
      {"paint", "Painting"},
      {"coloring", "ColoingGame"},
  };
  launch();
  for (const auto& [route, scene] : routes) {
    // Set before the loading scene is entered, as that scene goes on to whatever this names.
    Christmas_GameManager::Instance().scene_name = route;
    enter("Pyxo_Makeup_Loading");
    EXPECT_NO_THROW(play->until(scene)) << route;
  }
}

}  // namespace
}  // namespace pyxo
