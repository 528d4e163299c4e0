/*
 * Checks the customers of the burger kitchen: their arrival, patience, orders and payment, and the
 * end of the level. SetUp() cancels the automatic calls, and the cases send CallCustomer
 * themselves, so the waits can be counted from a known moment. Many of those waits rest on the
 * same measured times: an order shows about 3 s after the call, patience lasts 36 s from then, and
 * a tapped dish arrives within half a second.
 */
#include <set>

#include "engine/input/collider.h"
#include "restaurant/kitchen_fixture.h"
#include "shell/game_state.h"

namespace pyxo::restaurant {
namespace {

class Customers : public KitchenTest {
 protected:
  void SetUp() override { enter_quiet("Burger"); }

  static bool served(int customer, int slot) {
    return food_name(find(fmt::format("Character{}-order{}", customer, slot))) == "order_complete";
  }

  /// Lets the next customer order three hotdogs, and hands some of them over.
  void serve_hotdogs(int count) {
    put_on_plate(1, "ht-red");
    call_for("ht-red", "ht-red", "ht-red");
    play->wait(3.5);
    for (int i = 0; i < count; ++i) {
      // A served dish stays on the plate, so one plate feeds several slots. The 0.6 s lets each
      // serving land before the next tap.
      tap({"Plate1"});
      play->wait(0.6);
    }
  }
};

TEST_F(Customers, TheLevelIsDrawnAnewAndSetsThePace) {
  std::set<int> tiers;
  for (int i = 0; i < 24; ++i) {
    // 20 lies outside the drawn range of 1 to 19, so a level left as it was would be noticed.
    Christmas_GameManager::Instance().name = "20";
    enter("Burger");
    const int level = std::stoi(Christmas_GameManager::Instance().name);
    ASSERT_TRUE(level >= 1 && level <= 19);
    tiers.insert((level - 1) / 5);
    // Integer division sorts the levels into four tiers. Level 7 is in tier 6 / 5 = 1, so the
    // period divided by 5 has to be 3, that is, 15 to 19 s.
    EXPECT_EQ(core().CustomerCallTime / 5, 4 - (level - 1) / 5);
    EXPECT_EQ(core().barTime / 10, 3);
    EXPECT_EQ(text_of("TargetCoin"), "0/2");
  }
  EXPECT_EQ(tiers.size(), 4);
}

TEST_F(Customers, AVisitKeepsToItsTimes) {
  const Object& customer = find("Character1");
  const Object& bubble = customer.child(1);
  const SpriteRenderer& body = customer.child(0).renderer();
  const SpriteRenderer& bar = bubble.child(0).renderer();
  const int order = body.order;
  // Waits until a time counted from the call, whatever the earlier waits overshot, so errors do
  // not add up.
  const auto at = [this, start = game_clock().time](double time) { play->wait(start + time - game_clock().time); };
  customers().receive("CallCustomer");

  at(2.9);
  EXPECT_FLOAT_EQ(customer.position().x, kCounterPlaces[0]);
  EXPECT_FALSE(is_there(bubble));
  EXPECT_EQ(body.order, order - 8);
  at(17.9);
  EXPECT_THAT(bubble.scale(), Near(Vec3(0.6)));
  EXPECT_EQ(body.order, order);
  EXPECT_THAT(bar.color * 255.F, Near(Color(152, 255, 0, 207)));
  // The bubble opens near 3 s and patience lasts 36 s, so 18 s later half of it is gone and the
  // bar stands at about half its height.
  at(21);
  EXPECT_THAT(bar.color * 255.F, Near(Color(225, 204, 0, 207)));
  EXPECT_THAT(bubble.child(0).scale(), Near({0.96, 0.495}, 0.01));
  at(33.2);
  EXPECT_THAT(bar.color * 255.F, Near(Color(222, 15, 0, 203)));
  EXPECT_EQ(food_name(customer.child(0).child(0)), "Face5");
  at(39.4);
  EXPECT_FALSE(is_there(bubble));
  EXPECT_FALSE(is_there(find("Character1-coin")));
  at(43.05);
  EXPECT_GT(customer.position().x, -11) << "nobody is called again before the visit is over";
  at(44.1);
  EXPECT_LT(customer.position().x, -11);
  EXPECT_EQ(body.order, order);
}

// With 36 s of patience nobody has left within these 30 s, so four customers fill the counter and
// the last two calls count for nothing.
TEST_F(Customers, ACallThatFindsEveryoneBusyIsLost) {
  for (int call = 0; call < 6; ++call) {
    customers().receive("CallCustomer");
    play->wait(5);
  }
  EXPECT_EQ(customers().countCustomer, 4);
}

TEST_F(Customers, TheLeastPatientGetsADishWhateverTheOrderOfItsToppingsAndItStaysOnThePlate) {
  // Two customers with the same order, 4 s apart: the first has less patience left and must be
  // served first.
  for (int i = 0; i < 2; ++i) {
    call_for("fries", "Burger/bmpc", "Burger/bmtc");
    play->wait(4);
  }
  put_on_plate(1, "Burger/bmct");
  tap({"Plate1"});
  play->wait(0.3);
  EXPECT_FALSE(served(1, 3));
  play->wait(0.2);
  EXPECT_THAT((std::array{served(1, 2), served(1, 3), served(2, 3)}), ElementsAre(false, true, false));
  tap({"Plate1"});
  play->wait(0.5);
  EXPECT_TRUE(served(2, 3));
}

TEST_F(Customers, NothingIsServedIntoTheBinFromAnEmptyPlateOrBeforeTheOrderShows) {
  play->wait(3);
  call_for("Glass/Burger", "fries", "ht-red");
  put_on_plate(1, "ht-red");
  // At 1.5 s after the call the order does not show yet, so the drink tapped next can serve
  // nobody.
  play->wait(1.5);
  tap({"Drink1"});
  play->wait(2);
  EXPECT_EQ(on("Drink1"), "empty-glass") << "the drink is spent all the same";

  tap({"BinBtn", "Plate1"});
  EXPECT_FALSE(find("BinBtn").shown());
  EXPECT_TRUE(find("OpenBin").shown());
  EXPECT_EQ(on("Plate1"), "");
  tap({"BinBtn", "Plate1", "Chips1"});
  play->wait(1);
  EXPECT_EQ(count_of("sound", "s_serve"), 0);
}

TEST_F(Customers, AWholeOrderPaysOnceWhetherItsCoinIsTakenEarlyOrLate) {
  serve_hotdogs(3);
  const int first = core().CounterCoin1;
  tap({"Character1-coin", "Character1-coin"});
  EXPECT_EQ(kPurse.count(), first);
  serve_hotdogs(3);
  const int second = core().CounterCoin2;
  EXPECT_THAT((std::array{first, second}), testing::Each(testing::AllOf(testing::Ge(50), testing::Le(99))));
  EXPECT_EQ(text_of("TargetCoin"), "2/2");

  play->wait(45);
  EXPECT_FALSE(is_there(find("Character1-coin")));
  EXPECT_THAT(find("Character1-coin").child(0).position(), Near({0, 0}));
  tap({"Character2-coin"});
  EXPECT_EQ(text_of("TextCoin"), std::to_string(first + second));
  EXPECT_EQ(Christmas_GameManager::Instance().TargetMoney, first + second);
  EXPECT_EQ(customers().orderCompleted, 0);
}

TEST_F(Customers, TheHandLeadsAServedDishToTheBinAndLeavesOneMadeInAdvanceAlone) {
  put_on_plate(2, "ht-yellow");
  serve_hotdogs(3);
  // The steps after a finished order: take the coin, open the bin, empty the plate, close the bin.
  // Plate 2 still holds its dish afterwards, yet the hand is gone.
  for (const char* step : {"Character1-coin", "BinBtn", "Plate1", "BinBtn"}) {
    play->wait(3);
    EXPECT_TRUE(find(step).get<BoxCollider>().world_bounds().contains(find("HelpingHand").world_position())) << step;
    tap({step});
  }
  play->wait(3);
  EXPECT_FALSE(try_find("HelpingHand"));
}

TEST_F(Customers, EverySecondDishOfUnfinishedOrdersPaysALittleWhoeverHadTheFirst) {
  serve_hotdogs(1);
  // Serving took 4.1 s, so the first customer's visit of about 44 s is over by now, without a
  // coin.
  play->wait(41);
  EXPECT_FALSE(is_there(find("Character1-coin")));
  serve_hotdogs(1);
  // At 40.1 s after the call the second customer's patience has run out too, and the coin for the
  // two single dishes can be taken.
  play->wait(36);
  tap({"Character2-coin"});
  EXPECT_THAT(kPurse.count(), testing::AllOf(testing::Ge(10), testing::Le(19)));
}

TEST_F(Customers, TwoHundredCoinsAtTheLastCallWinAndLaterOnesOnlyShow) {
  for (const auto& [coins, panel, label] :
       {std::tuple{199, "LevelFailed", "CoinEarnedFailed"}, std::tuple{200, "LevelComplete", "CoinEarnedComplete"}}) {
    enter_quiet("Burger");
    int& earnings = Christmas_GameManager::Instance().TargetMoney;
    earnings = coins;
    // With six customers counted, the next call ends the level and fixes the verdict. The 50 coins
    // added after it change only the label: 199 still loses, though 249 is shown.
    customers().countCustomer = 6;
    customers().receive("CallCustomer");
    earnings += 50;
    play->wait(11.9);
    EXPECT_FALSE(is_there(find(panel)));
    play->wait(0.2);
    EXPECT_THAT(find(panel).scale(), Near({1.1, 1.2}));
    EXPECT_EQ(text_of(label), fmt::format("Earn {}", coins + 50));
    tap({"Retry_Button"});
    EXPECT_FALSE(is_there(find(panel)));
  }
}

TEST_F(Customers, ALostLevelDrizzlesFewerAndSlowerDropsWhereAWonOneSparkles) {
  struct Weather {
    std::string particle;
    float rate;
    float speed;
  };
  std::vector<Weather> ends;
  // The order of the values matters: ends[0] is read as the win and ends[1] as the loss.
  for (const int coins : {200, 199}) {
    enter_quiet("Burger");
    Christmas_GameManager::Instance().TargetMoney = coins;
    customers().countCustomer = 6;
    customers().receive("CallCustomer");
    play->wait(12.2);
    const auto& particles = find("p_final").particles();
    ASSERT_TRUE(particles.playing()) << coins;
    ends.push_back({particles.sprite->name, particles.emission.rate, particles.emission.speed.high});
  }
  const auto& [won, lost] = std::tie(ends[0], ends[1]);
  EXPECT_EQ(won.particle, "Sparkle");
  EXPECT_EQ(lost.particle, "Raindrop");
  EXPECT_LT(lost.rate, won.rate / 2);
  EXPECT_LT(lost.speed, won.speed / 2);
}

}  // namespace
}  // namespace pyxo::restaurant
