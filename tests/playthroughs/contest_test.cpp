/*
 * Plays contests end to end: dresses the doll, buys a dress, competes until it wins, then loses on
 * purpose and launches again to see what was saved.
 */
#include "contest/contest_fixture.h"

namespace pyxo::contest {
namespace {

class ContestPlaythrough : public ContestTest {
 protected:
  /// Waits for the verdict, starts the next contest, and says whether this one was won.
  bool finish_contest() {
    play->await("next");
    // The verdict in view is told by its x position; the check below makes sure that exactly one
    // of the two is past -3.
    const bool won = find("WIN").position().x > -3;
    EXPECT_NE(won, find("Lose").position().x > -3);
    play->tap("next");
    play->until("ContestDressUp");
    return won;
  }
};

TEST_F(ContestPlaythrough, DressesBuysWinsLosesAndKeepsThePurchase) {
  launch_to_main_menu();
  play->tap("Contest_Button");
  play->until("ContestDressUp");

  for (const Category& each : categories()) {
    press(each.kind, 2);
    for (const Layer& layer : each.layers) {
      EXPECT_EQ(shown_on(layer.name), layer.sprite_name_for(slot_name(each.kind, 2) + "_icon"));
      EXPECT_EQ(state().*layer.worn, shown_on(layer.name));
    }
  }
  buy(Kind::Dress, 48);
  play->tap("Buy_Coins_btn");
  play->tap("Coins200");
  play->tap("close_btn");
  buy(Kind::Dress, 48);
  play->tap("got_btn");
  press(Kind::Dress, 48);
  EXPECT_EQ(saved().get_int("Coins"), 0);

  const auto dressed = doll();
  go_to_the_runway();
  EXPECT_EQ(doll(), dressed);
  // The judges favour a newcomer, but may still side with the rival.
  bool won = finish_contest();
  for (int tries = 0; !won && tries < 4; ++tries) {
    press(Kind::Shoes, 1);
    go_to_the_runway();
    won = finish_contest();
  }
  EXPECT_TRUE(won);
  const int prize = saved().get_int("Coins");
  EXPECT_GT(prize, 0);

  // A new contest starts undressed, so going straight to the runway has to lose.
  go_to_the_runway();
  EXPECT_FALSE(finish_contest()) << "without dress, hair or shoes";

  launch();
  enter("ContestDressUp");
  press(Kind::Dress, 48);
  EXPECT_EQ(shown_on("dress"), "dress_48");
  // The prize was noted before the lost contest, so this also shows that losing pays nothing.
  EXPECT_EQ(saved().get_int("Coins"), prize);
}

}  // namespace
}  // namespace pyxo::contest
