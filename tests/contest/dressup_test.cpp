/*
 * Plays the contest dress-up by tapping its panels and buttons, and compares the sprites on the
 * doll's layers with the names in the game state and the coins and keys in the save. Each test
 * begins in a freshly entered scene; those that depend on saved keys write them first and enter
 * again. A test about a later visit enters anew as well, which tells what outlives a visit from
 * what does not.
 */
#include "contest/contest_fixture.h"
#include "contest/prices.h"
#include "contest/slot.h"

namespace pyxo::contest {
namespace {

class DressUp : public ContestTest {
 protected:
  void SetUp() override { enter("ContestDressUp"); }

  // The keys are written before the scene is entered, so that it starts from them. They add to
  // what the save already holds: a key from an earlier call in the same test stays.
  void restart_with(const std::map<std::string, int>& keys) {
    for (const auto& [key, value] : keys) saved().set(key, value);
    enter("ContestDressUp");
  }
  // Items count from 1 and the list of slots from 0, so item 3 is at(2).
  static Slot slot(Kind kind, int item) { return {*(find<Dressup>().*category(kind).slots).at(item - 1)}; }
  static const std::string& price(Kind kind, int item) { return slot(kind, item).price().get<Label>().text; }
};

TEST_F(DressUp, OpeningDecodesOnlyWhatIsDrawn) {
  screenshot();
  const auto decoded = std::ranges::count_if(catalogue().sprites(), [](const auto& entry) {
    return entry.first.starts_with("doll/") && !entry.second.levels.empty();
  });
  EXPECT_LT(decoded, 30);
}

TEST_F(DressUp, ADressThatWasOnlyTriedOnLeavesTheMemory) {
  // Each dress is drawn before the next press. Without the screenshot the first might never have
  // been decoded, and its empty levels would prove nothing.
  for (const int item : {1, 2}) {
    press(Kind::Dress, item);
    screenshot();
  }
  EXPECT_TRUE(load_sprite("Doll/dress/dress_1")->levels.empty());
  EXPECT_FALSE(load_sprite("Doll/dress/dress_2")->levels.empty());
}

TEST_F(DressUp, EachZoomFramesItsSubjectBesideThePanel) {
  const Rect free_part{{-5.33, -3.01}, {0.6, 3}};
  for (const auto& [kind, layer, scale] : {std::tuple{Kind::Earrings, "earrings", 1.7F},
                                           {Kind::Necklace, "necklace", 1.6F},
                                           {Kind::BraceletLeft, "braceletleft", 2.F},
                                           {Kind::BraceletRight, "braceletright", 2.F},
                                           {Kind::Dress, "dress", 0.3F}}) {
    press(kind, 2);
    play->wait(0.4);
    EXPECT_THAT(find("Character").scale(), Near(Vec3(scale, scale, 0))) << layer;
    const Rect drawn = transformed(find(layer).world_matrix(), find(layer).renderer().bounds());
    // Cutting to the free part leaves the rectangle unchanged only if the whole item lies inside
    // it.
    EXPECT_EQ(drawn.cut_to(free_part), drawn) << layer;
  }
  EXPECT_THAT(find("Sparkles").position(), Near({-0.3, -2.08})) << "where the last close-up left it";
}

TEST_F(DressUp, AnItemThatWasHiddenIsForgottenAndGoesOnAgainAtTheFirstPress) {
  const std::pair<Kind, Kind> hidden_by[] = {
      {Kind::Dress, Kind::Top},           {Kind::Top, Kind::Tunic},
      {Kind::Top, Kind::Scarf},           {Kind::Hijab, Kind::Earrings},
      {Kind::Hijab, Kind::Hair},          {Kind::Hat, Kind::Hijab},
      {Kind::Coat, Kind::Jacket},         {Kind::Skirt, Kind::Coat},
      {Kind::Scarf, Kind::Necklace},      {Kind::Skirt, Kind::Pants},
      {Kind::Gloves, Kind::BraceletLeft}, {Kind::LeftShoulderBag, Kind::RightShoulderBag}};
  for (const auto& [hidden, by] : hidden_by) {
    SCOPED_TRACE(fmt::format("{} by {}", category(hidden).panel, category(by).panel));
    enter("ContestDressUp");
    press(hidden, 1);
    press(by, 1);
    // The joined text is empty only if the layer shows nothing and the state has forgotten the
    // name as well.
    for (const Layer& layer : category(hidden).layers) EXPECT_EQ(shown_on(layer.name) + state().*layer.worn, "");
    // Had the hidden item still counted as worn, this press would take it off instead of putting
    // it on.
    press(hidden, 1);
    for (const Layer& layer : category(hidden).layers) {
      EXPECT_NE(shown_on(layer.name), "");
      EXPECT_EQ(state().*layer.worn, shown_on(layer.name));
    }
  }
}

TEST_F(DressUp, ASecondPressTakesOffWhatCanBeTakenOff) {
  for (const Kind kind : {Kind::Coat, Kind::Shoes, Kind::Skin}) {
    press(kind, 2);
    press(kind, 2);
  }
  EXPECT_EQ(shown_on("coat_front") + shown_on("coat_back") + state().coat_name + state().coat_name1, "");
  EXPECT_EQ(state().shoe_name, "shoe_2");
  EXPECT_EQ(state().skin_name, "b_skin_2_icon");
  EXPECT_EQ(state().skin_name1, "f_skin_2_icon");
}

TEST_F(DressUp, HairReturnsFromUnderAHijabAndTheDollIsNeverBald) {
  press(Kind::Hair, 2);
  EXPECT_EQ(shown_on("OwnHair"), "");
  press(Kind::Hijab, 1);
  EXPECT_EQ(shown_on("HairBack") + shown_on("OwnHair") + state().hair_name, "");
  press(Kind::Hijab, 1);
  EXPECT_EQ(state().hair_name, "hair_2");
  EXPECT_EQ(shown_on("HairBack"), "hair_2_back");
  press(Kind::Hat, 1);
  EXPECT_EQ(shown_on("HairBack"), "hair_2_tucked");

  // The hijab pushes out the hat, and hair_1 then pushes out the hijab. The dress thus goes on
  // over hair in plain view and must leave it alone.
  press(Kind::Hijab, 1);
  press(Kind::Hair, 1);
  press(Kind::Dress, 1);
  EXPECT_EQ(shown_on("hair"), "hair_1");
  press(Kind::Hair, 1);
  EXPECT_EQ(state().hair_name, "");
  EXPECT_NE(shown_on("OwnHair"), "");
}

TEST_F(DressUp, NothingRemainsFromAnEarlierVisit) {
  press(Kind::Hat, 1);
  play->tap("Home_Button");
  play->until("Pyxo_Makeup_MainMenu");
  enter("ContestDressUp");
  EXPECT_EQ(state().hat_name, "");
}

TEST_F(DressUp, APurchaseNeedsThePriceAndAnEmptyPurseLeadsToTheStore) {
  // One coin short of the 50 that the third earrings cost, the press opens neither the store nor
  // the unlock panel.
  restart_with({{"Coins", 49}});
  buy(Kind::Earrings, 3);
  EXPECT_FALSE(try_find("Buy_Coins") || try_find("Unlockitem") || slot(Kind::Earrings, 3).available());

  restart_with({{"Coins", 50}});
  buy(Kind::Earrings, 3);
  EXPECT_EQ(shown_on("PanelEarrings_unlock"), "earings_3");
  EXPECT_EQ(saved().get_int("Coins"), 0);
  EXPECT_EQ(saved().get_int("earings_3_buy"), 1);
  play->tap("got_btn");

  buy(Kind::Eyes, 6);
  EXPECT_FALSE(slot(Kind::Eyes, 6).available());
  play->tap("Buy_Coins_btn");
  play->tap("Coins1000");
  play->tap("close_btn");
  // The sixth eyes cost 60, so the 1000 coins just bought leave 940.
  buy(Kind::Eyes, 6);
  EXPECT_EQ(shown_on("PanelEyes_unlock"), "eyes_6_icon");
  EXPECT_FALSE(try_find("PanelEarrings_unlock"));
  EXPECT_EQ(find("Coin_bar").first_below<Label>().text, "940");
}

TEST_F(DressUp, KeysOpenSlotsWithoutShiftingPrices) {
  restart_with({{"dress_3", 1}, {"hijab_3", 1}, {"hijab_6_buy", 1}, {"dress_1_buy", 1}});
  EXPECT_TRUE(slot(Kind::Dress, 3).available());
  EXPECT_FALSE(slot(Kind::Hijab, 3).available()) << "only a purchase opens a hijab";
  EXPECT_TRUE(slot(Kind::Hijab, 6).available());
  // The locked items cost 50, then 60. Dress 3 is open here, yet dress 6 keeps its price as the
  // second of them and does not slide down to 50.
  EXPECT_EQ(price(Kind::Dress, 6), "60");
  EXPECT_EQ(price(Kind::Hijab, 3), "50");
}

TEST_F(DressUp, OnlyOneOfThePriceComponentsHonoursTheUnlockKey) {
  saved().set("w2", 1);
  auto& plain = find<Dressup>().object().add<Coin>();
  plain.starting_price = 7;
  plain.price_difference = 2;
  play->step();
  // Dress 9 is the third of the items that start locked, so the added component prices it at 7 + 2
  // * 2 = 11.
  EXPECT_EQ(price(Kind::Dress, 9), "11");
  EXPECT_FALSE(slot(Kind::Dress, 9).available());

  restart_with({{"Coins", 500}});
  press(Kind::Dress, 9);
  EXPECT_EQ(state().dress_name, "dress_9");
  EXPECT_EQ(saved().get_int("Coins"), 500) << "the unseen cover takes no press";
}

TEST_F(DressUp, WhatWasOpenAtOneHandOffStaysAvailableToTheRival) {
  go_to_the_runway();
  EXPECT_THAT(state().hijab, ElementsAre("hijab_1_icon", "hijab_2_icon", "", "hijab_4_icon", "hijab_5_icon", ""));

  enter("ContestDressUp");
  play->tap("Store_Button");
  play->tap("UnlockAll");
  play->tap("close_btn");
  go_to_the_runway();
  enter("ContestDressUp");
  EXPECT_FALSE(slot(Kind::Hijab, 3).available()) << "that was for one visit";
  // The unlocking was in force at the hand-off before this one, so the lists still name those
  // items although the slots are locked again.
  go_to_the_runway();
  for (const Category& each : categories()) {
    EXPECT_EQ(std::ranges::count(each.stock.available(), ""), 0) << each.panel;
  }
}

}  // namespace
}  // namespace pyxo::contest
