#include "engine/input/input.h"
#include "restaurant/kitchen_fixture.h"

namespace pyxo::restaurant {
namespace {

using Stations = KitchenTest;

TEST_F(Stations, FoodTakesTheFirstFreeOpenGrillAndIsDoneAfterThreeSeconds) {
  enter_quiet("Burger");
  saved().set("Grill3Lock", 0);
  tap({"ChickenBtn", "SusageBtn", "MeatBallBtn"});
  EXPECT_FALSE(is_there(find("Grill3")));
  play->wait(2.8);
  EXPECT_EQ(food_name(find("Grill4")), "meat-raw");
  EXPECT_GT(find("Grill4").child(0).first_below<Image>().fill, 0.8F);
  play->wait(0.6);
  EXPECT_EQ(food_name(find("Grill1")), "Fill-Chicken-Piece");
  EXPECT_EQ(food_name(find("Grill2")), "susage-cooked");
  EXPECT_EQ(food_name(find("Grill4")), "meat-cooked");
  EXPECT_FALSE(is_there(find("Grill4").child(0)));
  EXPECT_EQ(count_of("sound", "s_fry"), 5) << "a sausage is done without a sound";
}

TEST_F(Stations, CookedFoodFindsItsOwnBunAndToppingsPassOverWhatCannotTakeThem) {
  enter_quiet("Burger");
  tap({"ChickenBtn", "SusageBtn", "MeatBallBtn", "MeatBallBtn", "HotdogBunBtn"});
  play->wait(3.5);
  tap({"Grill3"});
  EXPECT_TRUE(is_there(find("Grill3"))) << "there is no burger bun yet";
  tap({"RedKatchappBtn", "Grill1", "BunBtn", "BunBtn", "Grill3", "Grill4", "Grill2"});
  tap({"CheesBtn", "TomatoBtn", "TomatoBtn", "CheesBtn", "CheesBtn", "YellowKatchappBtn", "RedKatchappBtn"});
  EXPECT_THAT((std::array{on("Plate1"), on("Plate2"), on("Plate3"), on("Plate4"), on("Plate5")}),
              ElementsAre("ht-yellow", "Fill-Chicken-Piece", "bmct", "bmtc", ""));
  EXPECT_THAT(piece_of(find("Plate4")).scale(), Near(Vec3(1.5)));
}

TEST_F(Stations, ADonutTakesOneGlazeAndOnlyThenEachToppingOnce) {
  enter_quiet("DonutKitchen");
  tap({"DonutBtn", "DonutBtn", "DonutBtn", "DonutBtn", "DonutBtn"});
  EXPECT_FALSE(is_there(find("Grill5")));
  play->wait(3);
  tap({"Grill1", "Grill2", "Grill3", "TopingBtn", "PinkBtn", "ChocolateBtn"});
  tap({"CoconutBtn", "TopingBtn", "TopingBtn", "TopingBtn"});
  EXPECT_THAT((std::array{on("Plate1"), on("Plate2"), on("Plate3")}), ElementsAre("bmpct", "bmkt", "bm"));
  EXPECT_EQ(count_of("sound", "s_sause"), 2);
}

TEST_F(Stations, EveryNameThatToppingsCanBuildHasItsSprite) {
  struct Case {
    const char* scene;
    std::string base;
    std::string letters;
  };
  const Case cases[] = {{"Burger", "bm", "copt"},         {"Burger", "burger icon", "pt"},
                        {"DonutKitchen", "bmk", "ct"},    {"DonutKitchen", "bmp", "ct"},
                        {"FishKitchen", "fish", "cgo"},   {"FishKitchen", "steak", "cgo"},
                        {"PizzaKitchen", "pizza", "cgo"}, {"PizzaKitchen", "steak", "cgo"}};
  for (auto [scene, base, letters] : cases) {
    enter(scene);
    EXPECT_EQ(base.find_first_of(letters), std::string::npos);
    do {
      for (std::string name = base; const char letter : letters) {
        EXPECT_EQ(std::ranges::count(core().Burger, name += letter, &Sprite::name), 1) << name << " in " << scene;
      }
    } while (std::ranges::next_permutation(letters).found);
  }
}

TEST_F(Stations, RawFoodStaysOnItsGrill) {
  enter_quiet("DonutKitchen");
  tap({"DonutBtn", "Grill1"});
  EXPECT_TRUE(is_there(find("Grill1")));
  EXPECT_EQ(on("Plate1"), "");

  enter_quiet("FishKitchen");
  put_on_plate(1, "Fish/fish");
  put_on_plate(2, "Fish/fish");
  tap({"SteakBtn", "Grill1"});
  EXPECT_TRUE(is_there(find("Grill1")));
  EXPECT_EQ(on("Plate3"), "");
}

TEST_F(Stations, ASteakTakenTheMomentItIsDoneLeavesItsGrill) {
  enter_quiet("PizzaKitchen");
  tap({"SteakBtn"});
  play->wait(2.5);
  play->grab("Grill1");
  play->wait_until([] { return food_name(find("Grill1")) == "st"; }, "the steak");
  play->step(7);  // Its hop is over, and its pop is not.
  play->up();
  play->wait(1);
  EXPECT_EQ(on("Plate1"), "steak");
  EXPECT_FALSE(is_there(find("Grill1")));
}

TEST_F(Stations, AHopThatBeginsInTheAirLandsOnTheGround) {
  enter_quiet("Burger");
  Object& plate = find("Plate1");
  const Vec3 place = plate.position();
  hop(plate);
  play->step(3);
  hop(plate);
  play->wait(0.2);
  EXPECT_EQ(plate.position(), place);
}

TEST_F(Stations, ASecondFingerDoesNotActOnThePlateUnderTheFirst) {
  enter_quiet("Burger");
  put_on_plate(1, "ht-red");
  tap({"BinBtn"});
  const auto touch = [this](InputEvent::Kind kind, const char* object, int finger) {
    input().feed({kind, main_camera().world_to_screen(find(object).world_position()), finger});
    play->wait(0.3);
  };
  touch(InputEvent::Kind::Down, "Plate1", 1);
  touch(InputEvent::Kind::Down, "Plate2", 2);
  touch(InputEvent::Kind::Up, "Plate2", 2);
  EXPECT_EQ(on("Plate1"), "ht-red");
}

TEST_F(Stations, ATrayIsFilledAfterFiveSecondsAndCountsAsFreeUntilThen) {
  enter_quiet("FishKitchen");
  tap({"ChipsBtn", "ChipsBtn"});
  play->wait(4.3);
  EXPECT_EQ(on("Chips1"), "");
  EXPECT_TRUE(is_there(find("fries_canvas")));
  play->wait(1);
  EXPECT_EQ(on("Chips1"), "soup");
  EXPECT_EQ(on("Chips2"), "");
  EXPECT_FALSE(find("Chips1").shown());
  EXPECT_FALSE(is_there(find("fries_canvas")));
  tap({"ChipsBtn"});
  play->wait(5.2);
  EXPECT_EQ(on("Chips2"), "soup");
}

TEST_F(Stations, TheFirstDrinkRisesFromTheBottomOfItsGlass) {
  enter_quiet("Burger");
  play->wait(1.5);
  EXPECT_NEAR(find("Drink1").child("Rising").get<Image>().fill, 0.5, 0.05);
}

TEST_F(Stations, NoOpenGlassStaysEmptyWheneverItIsThrownAway) {
  for (const char* scene : {"Burger", "FishKitchen", "PizzaKitchen", "DonutKitchen"}) {
    SCOPED_TRACE(scene);
    enter_quiet(scene);
    const std::string drink = in_scene(kDonutScene) ? "juice" : "fill-glass";
    tap({"BinBtn"});
    for (const char* when : {"while it is being filled", "when it is full"}) {
      tap({"Drink1", "Drink2", "Drink3"});
      play->wait(21);
      EXPECT_THAT((std::array{on("Drink1"), on("Drink2"), on("Drink3")}), testing::Each(drink)) << when;
    }
  }
}

}  // namespace
}  // namespace pyxo::restaurant
