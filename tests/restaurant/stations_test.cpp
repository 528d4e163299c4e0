/*
 * Plays the cooking scenes with taps and waits, then reads what grills, plates, trays and glasses
 * show. A supply goes onto a grill or plate, time cooks what is on a grill, and a tap on that
 * grill moves the food to a plate, where later supplies change its look. PlateWalk goes beyond
 * fixed scenarios: it tries the listed presses on the looks it reaches and compares them with the
 * orders of the open scene.
 */
#include <set>

#include "engine/input/input.h"
#include "restaurant/kitchen_fixture.h"

namespace pyxo::restaurant {
namespace {

using Stations = KitchenTest;

// Grill3 is locked here, so the three foods land on Grill1, Grill2 and Grill4. The five frying
// sounds are three starts plus the chicken and the meat being done.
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
  // The red ketchup finds a bun without a sausage and changes nothing, so Plate1 can still end as
  // ht-yellow. The chicken takes Plate2 without a bun, and the two burgers form on Plate3 and
  // Plate4.
  tap({"RedKatchappBtn", "Grill1", "BunBtn", "BunBtn", "Grill3", "Grill4", "Grill2"});
  // A topping goes to the first plate that can take it. Cheese and tomato complete bmct on Plate3,
  // the next tomato and cheese make bmtc on Plate4, and the third cheese finds no taker.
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
  // The first topping is refused because nothing is glazed yet. Pink then goes to Plate1 and
  // chocolate to Plate2. Of the three later TopingBtn taps, one lands on each of these, and the
  // last finds only the unglazed Plate3.
  tap({"Grill1", "Grill2", "Grill3", "TopingBtn", "PinkBtn", "ChocolateBtn"});
  tap({"CoconutBtn", "TopingBtn", "TopingBtn", "TopingBtn"});
  EXPECT_THAT((std::array{on("Plate1"), on("Plate2"), on("Plate3")}), ElementsAre("bmpct", "bmkt", "bm"));
  EXPECT_EQ(count_of("sound", "s_sause"), 2);
}

/// What can be done to the food on a plate: the supplies that act on plates, and the cooked food (paths below
/// "Restaurant/Grill/") that is taken from a grill onto one.
struct Kitchen {
  const char* scene;
  std::vector<const char*> supplies;
  std::vector<const char*> cooked;
};

/// Makes every press on every look that a plate can reach, from an empty plate on. A dead end is a look from which
/// no presses lead to a dish that a customer may order.
class PlateWalk {
 public:
  // Depth-first search in which nullptr stands for the empty plate. A look is queued only when
  // first seen, so the search ends even if presses lead round in a circle.
  PlateWalk(Player& play, const Kitchen& kitchen) : play_(play), kitchen_(kitchen) {
    std::set<const Sprite*> seen{nullptr};
    for (std::vector<const Sprite*> open{nullptr}; !open.empty();) {
      const Sprite* food = open.back();
      open.pop_back();
      // Creates an entry even for a look without moves, which moves_.at() in leads_to_order relies
      // on.
      std::set<const Sprite*>& moves = moves_[food];
      for (const Sprite* next : following(food)) {
        if (!next || next == food) continue;
        moves.insert(next);
        if (seen.insert(next).second) open.push_back(next);
      }
    }
  }

  std::vector<std::string> dead_ends() const {
    std::vector<std::string> dead;
    for (const auto& [food, next] : moves_) {
      if (food && !leads_to_order(food)) dead.push_back(food->name);
    }
    return dead;
  }

  std::vector<std::string> orders_never_made() const {
    std::vector<std::string> missing = dishes_ordered();
    std::erase_if(missing, [&](const std::string& dish) {
      return std::ranges::any_of(moves_,
                                 [&](const auto& move) { return move.first && same_dish(move.first->name, dish); });
    });
    return missing;
  }

 private:
  /// What may be ordered on a plate. The third slot of an order is a drink or a side dish.
  static std::vector<std::string> dishes_ordered() {
    // Reads the manager of the scene that is open now, so a walk must be queried before another
    // kitchen is entered.
    const PlaceHolderManager& core = find<PlaceHolderManager>();
    std::vector<std::string> dishes;
    for (const Sprites* pool : {&core.OrderPLaceOne, &core.OrderPLaceTwo}) {
      for (const Sprite* order : *pool) dishes.push_back(order->name);
    }
    return dishes;
  }

  static bool is_ordered(const Sprite* food) {
    return std::ranges::any_of(dishes_ordered(), [&](const std::string& dish) { return same_dish(food->name, dish); });
  }

  // Searches the recorded moves without pressing anything. The food itself counts, so a finished
  // dish is no dead end even if nothing can be added to it.
  bool leads_to_order(const Sprite* food) const {
    std::set<const Sprite*> seen{food};
    for (std::vector<const Sprite*> open{food}; !open.empty();) {
      const Sprite* each = open.back();
      open.pop_back();
      if (is_ordered(each)) return true;
      for (const Sprite* next : moves_.at(each)) {
        if (seen.insert(next).second) open.push_back(next);
      }
    }
    return false;
  }

  /// What the first plate shows after each press, when it alone holds food, or none.
  std::vector<const Sprite*> following(const Sprite* food) {
    std::vector<const Sprite*> next;
    // Restores the same start before each press: grills and plates emptied by scale 0, then the
    // given food alone on the first plate. Otherwise a press could act on what an earlier one left
    // behind.
    const auto after = [&](const std::function<void()>& press) {
      PlaceHolderManager& core = find<PlaceHolderManager>();
      for (const Handle<Object>& slot : core.Grill) slot->set_scale(0);
      for (const Handle<Object>& plate : core.Plate) piece_of(*plate).set_scale(0);
      Object& piece = piece_of(*core.Plate[0]);
      piece.set_scale(food ? 1 : 0).renderer().sprite = food;
      press();
      play_.wait(0.6);
      next.push_back(is_there(piece) ? piece.renderer().sprite : nullptr);
    };
    for (const char* supply : kitchen_.supplies) after([&] { play_.tap(supply); });
    for (const char* cooked : kitchen_.cooked) {
      after([&] {
        // Places the cooked sprite directly, which saves the cooking time on each look tried.
        find("Grill1").set_scale(1).renderer().sprite = load_sprite(fmt::format("Restaurant/Grill/{}", cooked));
        play_.tap("Grill1");
      });
    }
    return next;
  }

  Player& play_;
  const Kitchen& kitchen_;
  std::map<const Sprite*, std::set<const Sprite*>> moves_;
};

TEST_F(Stations, EveryLookThatAPlateCanReachLeadsToAnOrderAndEveryOrderCanBeMade) {
  const std::vector<const char*> garnishes{"ChilliBtn", "SpinigBtn", "OnionBtn"};
  const Kitchen kitchens[] = {
      {"Burger",
       {"BunBtn", "HotdogBunBtn", "TomatoBtn", "SpinigBtn", "OnionBtn", "CheesBtn", "YellowKatchappBtn",
        "RedKatchappBtn"},
       {"meat-cooked", "susage-cooked", "Fill-Chicken-Piece"}},
      {"DonutKitchen", {"ChocolateBtn", "PinkBtn", "TopingBtn", "CoconutBtn"}, {"donut-cooked"}},
      {"FishKitchen", garnishes, {"fh", "st"}},
      {"PizzaKitchen", garnishes, {"pizza-baked", "st"}}};
  for (const Kitchen& kitchen : kitchens) {
    enter_quiet(kitchen.scene);
    const PlateWalk walk(*play, kitchen);
    EXPECT_THAT(walk.dead_ends(), IsEmpty()) << kitchen.scene;
    EXPECT_THAT(walk.orders_never_made(), IsEmpty()) << kitchen.scene;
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
  // The press begins on the raw steak and is released seven frames after it turns to st, while the
  // animation that follows cooking still runs. The grill must stay empty after that animation
  // would have ended.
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
  // Starts three frames into the first hop. If it took the raised position for the ground, the
  // plate would come to rest too high.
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
  // Finger 1 is never lifted, so its press on Plate1 is not complete. The release of finger 2 must
  // not complete it and throw the food away.
  touch(InputEvent::Kind::Down, "Plate1", 1);
  touch(InputEvent::Kind::Down, "Plate2", 2);
  touch(InputEvent::Kind::Up, "Plate2", 2);
  EXPECT_EQ(on("Plate1"), "ht-red");
}

TEST_F(Stations, ATrayIsFilledAfterFiveSecondsAndCountsAsFreeUntilThen) {
  enter_quiet("FishKitchen");
  // The second tap comes while the first tray is being filled and must not start Chips2, which is
  // therefore still empty when Chips1 is full.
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
    // The first round taps glasses that are still filling, the second taps them after 21 seconds,
    // when they are full. Both times filling has to start again by itself.
    for (const char* when : {"while it is being filled", "when it is full"}) {
      tap({"Drink1", "Drink2", "Drink3"});
      play->wait(21);
      EXPECT_THAT((std::array{on("Drink1"), on("Drink2"), on("Drink3")}), testing::Each(drink)) << when;
    }
  }
}

}  // namespace
}  // namespace pyxo::restaurant
