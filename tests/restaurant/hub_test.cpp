/*
 * Covers the way from the kitchen hub to a level: the choice of food and level, the loading scene
 * that passes it on, and the links. Two simpler choosers are tried in scenes built on the spot.
 * The choice has to outlive the hub scene, because the loading scene depends on it to decide which
 * kitchen comes next.
 */
#include "restaurant/kitchen_hub.h"
#include "restaurant/locks.h"
#include "scenes/kit/kit.h"
#include "shell/game_state.h"
#include "shell/links.h"
#include "support/fixture.h"

namespace pyxo::restaurant {
namespace {

using KitchenHub = GameTest;

TEST_F(KitchenHub, TheFoodPressedLastIsTheKitchenThatLoadsAfterFourSeconds) {
  enter("KitchenHub");
  // Fish is opened and closed before the burgers, so a leftover of the earlier choice would show.
  for (const char* button : {"FishBtn", "Close", "BurgerBtn"}) play->tap(button);
  play->wait(1);
  EXPECT_TRUE(Player::can_press("burger_1"));
  EXPECT_THAT(find("FishLevels").scale(), Near(Vec3(1)));
  EXPECT_THAT(find("Frame").world_position(), Near({0, 0}));
  EXPECT_FALSE(Player::can_press("PizzaBtn"));
  play->tap("Close");
  play->tap("FishBtn");
  EXPECT_EQ(find("icon").renderer().sprite, find<SelectionManager>().Fish);
  play->tap("Fish_12");
  // Despite its name, the loading scene leads to the kitchen that was chosen, here the fish.
  play->until("BurgerLoading");
  EXPECT_EQ(Christmas_GameManager::Instance().name, "12");
  EXPECT_EQ(Christmas_GameManager::Instance().pref, "Fish_12");

  const double start = game_clock().time;
  play->wait(2);
  // Of the 4 s, 2 have passed, so the bar is half full.
  EXPECT_NEAR(find("load").scale().x, 0.5, 0.04);
  play->until("FishKitchen");
  EXPECT_NEAR(game_clock().time - start, 4, 0.1);
}

TEST_F(KitchenHub, WithNoFoodChosenTheWaitLeadsToTheBurgers) {
  enter("BurgerLoading");
  play->until("Burger");
}

TEST_F(KitchenHub, ItsButtonsOpenTheirPagesAndHomeSkipsTheLoadingScene) {
  enter("KitchenHub");
  for (const char* button : {"Rate_Button", "More_Button", "Privacy_Button", "Home_Button"}) play->tap(button);
  EXPECT_THAT(play->texts_of("link"), ElementsAre(address_of(Link::FixedStorePage), address_of(Link::Publisher),
                                                  address_of(Link::MenuPrivacy)));
  EXPECT_EQ(scenes().current().name, "Pyxo_Makeup_MainMenu");
}

TEST_F(KitchenHub, ThePlainPickerOffersTheLevelsWhoseKeysAreSet) {
  launch();
  saved().set("7", 1);
  enter([](Object& scene) {
    auto& picker = kit::controller<SelectionBurger>(scene);
    kit::sound(scene, "s_btn", "kit/click");
    for (int level = 1; level <= kLevelCount; ++level) {
      // Five buttons to a row: level 7 gives quotient 1 and remainder 2, so it sits in column 2 of
      // the row at 1 - 2 = -1.
      const std::div_t cell = std::div(level, 5);
      kit::button(scene, std::to_string(level), "Kit/Slot", Vec2(cell.rem, cell.quot - 2),
                  kit::call(picker, "SelectLevel"))
          .get<Button>()
          .interactable = level == 1;
    }
  });
  // Only level 1 was built pressable, so the picker itself must have opened 7 because of its key.
  EXPECT_TRUE(Player::can_press("7"));
  EXPECT_FALSE(Player::can_press("2"));
  play->tap("1");
  EXPECT_EQ(scenes().current().name, "Burger");
  EXPECT_EQ(saved().get_int("1"), 1);
  EXPECT_FALSE(saved().has("2"));
}

TEST_F(KitchenHub, AChooserLightsUpTheFishAndDonutKitchens) {
  enter([](Object& scene) {
    kit::controller<ManageKitchen>(scene);
    for (float x = 0; const char* name : {"FishKitchen", "DonutKitchen"}) {
      Object& kitchen = kit::sprite(scene, name, "Kit/Slot", {x++, 0});
      Object& door = kit::sprite(kitchen, "Door", "Kit/Slot");
      // Both parts start grey and half transparent, and the door's tap is disabled below, so the
      // brightness and the press checked at the end can only come from ManageKitchen.
      kitchen.renderer().color = door.renderer().color = rgb(0x808080, 0.5);
      kit::on_tap(door, {}).set_enabled(false);
    }
  });
  for (const std::string name : {"FishKitchen", "DonutKitchen"}) {
    EXPECT_EQ(find(name).renderer().color, kWhite);
    EXPECT_EQ(find(name).child(0).renderer().color, kWhite);
    EXPECT_TRUE(Player::can_press(name + "/Door"));
  }
}

}  // namespace
}  // namespace pyxo::restaurant
