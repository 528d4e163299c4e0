/*
 * Stages the contest between the player's outfit and a rival dressed from the available items, and
 * checks clothes, scores, stars and coins. A test fills state() and the save before it enters
 * ContestCompare, because the outcome depends on both. judge follows the three rounds by watching
 * the score labels come and go, and stars reads the result off the scene. Random draws are covered
 * by repetition.
 */
#include <set>

#include "contest/contest_fixture.h"

namespace pyxo::contest {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class Runway : public ContestTest {
 protected:
  void SetUp() override { launch(); }

  static int stars(std::string_view row) {
    int lit = 0;
    // The three stars of a row are named with no ending, 1 and 2; a scale above 0 counts as lit.
    for (const char* ending : {"", "1", "2"}) lit += find(fmt::format("{}{}", row, ending)).scale().x > 0;
    return lit;
  }

  /// Plays a contest up to its verdict. Gives the player's and the rival's score of each round.
  std::vector<std::pair<int, int>> judge() {
    enter("ContestCompare");
    std::vector<std::pair<int, int>> scores;
    const auto score = [](const char* label) { return std::stoi(find(label).get<Label>().text); };
    for (int round = 0; round < 3; ++round) {
      play->wait_until([] { return try_find("number"); }, "the scores");
      scores.emplace_back(score("number1"), score("number"));
      // Without waiting for the label to go, the next round would read the same scores again.
      play->wait_until([] { return !try_find("number"); }, "the star");
    }
    play->wait(1.2);
    return scores;
  }
};

TEST_F(Runway, TheRivalWearsAvailableItemsOfThePlayersCategories) {
  state().dress_name = "dress_1";
  // A slot that holds text is available, and slot n stands for item n + 1: tunic[5] opens tunic_6
  // and hijab[2] opens hijab_3.
  state().dress[0] = state().tunic[5] = state().hijab[2] = state().hat[0] = "any text";
  state().tunic_name = "tunic_1";
  state().hijab_name = "hijab_1";
  state().glasses_name = "glasses_2";
  state().hat_name = "no such hat";
  enter("ContestCompare");
  EXPECT_EQ(shown_on("dress"), "dress_1");
  EXPECT_EQ(shown_on("Tunic"), "tunic_6");
  EXPECT_EQ(shown_on("Hijab"), "hijab_3");
  EXPECT_EQ(shown_on("Dress") + shown_on("Hair"), "");
  EXPECT_EQ(shown_on("glasses"), "glasses_2");
  EXPECT_EQ(shown_on("Glasses"), "") << "none is available";
  EXPECT_EQ(shown_on("hat") + shown_on("Hat"), "");
}

TEST_F(Runway, TheRivalsSkinIsDrawnOnceAndHerEyesTwice) {
  state().skin_name = "b_skin_1_icon";
  state().skin_name1 = "f_skin_1_icon";
  state().eyes_name = "eyes_1_icon_f";
  state().eyes_name1 = "eyes_1_icon_b";
  state().skin[1] = state().skin[4] = state().eyes[0] = state().eyes[1] = "open";
  std::set<std::string> skins;
  std::set<std::string> eyes;
  for (int i = 0; i < 30; ++i) {
    enter("ContestCompare");
    skins.insert(shown_on("Body") + shown_on("Face"));
    eyes.insert(shown_on("Eyes_Front") + shown_on("Eyes_Back"));
  }
  // Body and face share one draw, giving two pairs; front and back eyes are drawn apart, giving 2
  // x 2 = 4.
  EXPECT_THAT(skins, ElementsAre("b_skin_2_iconf_skin_2_icon", "b_skin_5_iconf_skin_5_icon"));
  EXPECT_EQ(eyes.size(), 4U);
}

TEST_F(Runway, StarsAndCoinsFollowTheScoresAndTheFavourAlternatesFromTheSeventhContest) {
  state().shoe_name = "shoe_1";
  bool won_only_the_last_round = false;
  int turn = 0;
  for (int contest = 0; contest < 40; ++contest) {
    saved().set("wl", contest);
    const int coins = saved().get_int("Coins");
    const auto scores = judge();
    int won = 0;
    for (const auto& [player, rival] : scores) {
      // The && lets turn move on only from the seventh contest, once a round: contest 6 favours
      // rival, player, rival, and contest 7 player, rival, player. wlsecond saves the parity for
      // the next contest.
      const bool rival_favoured = contest >= 6 && turn++ % 2 == 0;
      EXPECT_THAT(rival_favoured ? rival : player, AllOf(Ge(7), Le(10)));
      EXPECT_THAT(rival_favoured ? player : rival, AllOf(Ge(6), Le(8)));
      // A tie counts for the rival, who gets the remaining 3 - won stars.
      won += player > rival;
    }
    won_only_the_last_round |= won == 1 && scores[2].first > scores[2].second;
    EXPECT_EQ(saved().get_int("wlsecond"), turn % 2);
    EXPECT_EQ(stars("Ch1_Stars"), won);
    EXPECT_EQ(stars("Ch2_Stars"), 3 - won);
    // Two of three rounds win the contest, worth 20 coins in the first and 5 in later ones.
    EXPECT_EQ(saved().get_int("Coins") - coins, won < 2 ? 0 : contest == 0 ? 20 : 5);
    const Vec2 sign = won >= 2 && contest > 0 ? Vec2(-2.25, -0.21) : Vec2(-1.96, 0.65);
    EXPECT_THAT(find(won < 2 ? "Lose" : "WIN").position(), Near(sign));
  }
  EXPECT_TRUE(won_only_the_last_round) << "this seed no longer covers that case";
}

TEST_F(Runway, WithoutDressHairAndShoesEveryRoundIsLost) {
  saved().set("Coins", 12);
  state().top_name = "top_1";
  const double start = game_clock().time;
  judge();
  // The sum is 21.8 seconds, of which the last 1.2 are judge's own closing wait.
  EXPECT_NEAR(game_clock().time - start, 2.4 + 18.2 + 1.2, 0.1);
  EXPECT_EQ(stars("Ch2_Stars"), 3);
  EXPECT_EQ(find("Coin_Bar").first_below<Label>().text, "12");
  play->tap("home");
  play->until("Pyxo_Makeup_MainMenu");
  EXPECT_EQ(state().top_name, "top_1");
  EXPECT_EQ(saved().get_int("wl"), 0);
}

TEST_F(Runway, TheStoreIsFree) {
  enter("ContestCompare");
  for (const char* button : {"Store_Button", "Coins100", "Coins200", "Coins500", "UnlockAll", "Remove_Ads"}) {
    play->tap(button);
  }
  // The three coin offers add up: 100 + 200 + 500 = 800.
  EXPECT_EQ(find("Coin_Bar").first_below<Label>().text, "800");
  EXPECT_EQ(saved().get_int("w2"), 1);
  EXPECT_EQ(saved().get_int("vy7_ads"), 1);
  EXPECT_FALSE(find("Remove_Ads").shown() || Player::can_press("Remove_Ads"));
}

}  // namespace
}  // namespace pyxo::contest
