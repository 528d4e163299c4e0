/*
 * Plays the menus, the store, the loading scene and the hub in the whole game, mostly by tapping
 * objects by name. Results are read from the journal of events, the save and the objects in the
 * world. Where something has to last, the game is launched again on the same save before the
 * check.
 */
#include "engine/platform/machine.h"
#include "shell/game_state.h"
#include "shell/hub.h"
#include "shell/links.h"
#include "shell/music.h"
#include "support/fixture.h"

namespace pyxo {
namespace {

using Shell = GameTest;

TEST_F(Shell, TheLoadingSceneShowsItsAdsAndLoadsItsRouteOnTime) {
  launch();
  Christmas_GameManager::Instance().scene_name = "home";
  play->step(2);
  // Drops the events so far, so that the list below holds only what the loading scene brings.
  play->take_events();
  const double start = game_clock().time;
  enter("Pyxo_Makeup_Loading");
  play->until("MainMenu");
  EXPECT_NEAR(game_clock().time - start, 6.7, 0.02);
  play->step();

  std::vector<std::string> shown;
  for (const Journal::Entry& event : play->take_events()) {
    if (event.kind == "ad" && event.text.starts_with("show")) shown.push_back(event.text);
  }
  EXPECT_THAT(shown, ElementsAre("show mrec", "show interstitial", "show banner"));
}

TEST_F(Shell, AnUnknownRouteLeavesTheLoadingSceneWithABanner) {
  launch();
  // Differs from the known route "home" only in its capital, so routes are matched by case. The
  // scene stays where it is, without an interstitial.
  Christmas_GameManager::Instance().scene_name = "Home";
  enter("Pyxo_Makeup_Loading");
  play->wait(20);
  EXPECT_EQ(scenes().current().index, 3);
  EXPECT_EQ(count_of("ad", "show interstitial"), 0);
  EXPECT_NE(try_find("Ad_Banner"), nullptr);
}

TEST_F(Shell, TheStoreGrantsAtOnceAndCoinsStopAtTheLargestNumber) {
  enter("MainMenu");
  play->tap("Store_Button");
  // The open store covers the buttons of the menu.
  EXPECT_FALSE(Player::can_press("Salon_Button"));
  for (const char* offer : {"Buy200_Coins", "Buy500_Coins", "Buy1000_Coins", "UnlockAllGame", "Remove_Ads"})
    play->tap(offer);
  // None of the five offers above sets this key; SuperDeal does.
  EXPECT_EQ(saved().get_int("removead"), 0);
  play->tap("SuperDeal");

  // A new launch shows that the purchases were written to the save and not just held in memory.
  launch();
  for (const auto& [key, value] : {std::pair{"Coins", 1900}, {"UnlockAll", 1}, {"removead", 1}, {"vy7_ads", 1}}) {
    EXPECT_EQ(saved().get_int(key), value) << key;
  }
  enter("MainMenu");
  find("Controller").send("RemoveAdPopUpShow");
  EXPECT_EQ(try_find("RemoveAdPopUp"), nullptr);
  // Adding 200 to INT_MAX - 5 would overflow an int, so the sum has to stop at INT_MAX.
  saved().set("Coins", INT_MAX - 5);
  find("Controller").send("Buy200_Coins");
  EXPECT_EQ(saved().get_int("Coins"), INT_MAX);
}

TEST_F(Shell, RemovingAdsHidesTheBannerOnlyUntilTheNextLoadingScene) {
  launch_to_main_menu();
  ASSERT_NE(try_find("Ad_Banner"), nullptr);
  play->tap("RemoveAds_Button");
  play->tap("RemoveAdPopUp/Card/Accept");
  EXPECT_EQ(try_find("Ad_Banner"), nullptr);
  for (const char* link : {"Rate_Button", "More_Button", "Privacy_Button"}) play->tap(link);
  play->wait(0.2);
  EXPECT_THAT(play->texts_of("link"),
              ElementsAre(address_of(Link::StorePage), address_of(Link::Publisher), address_of(Link::MenuPrivacy)));

  Christmas_GameManager::Instance().scene_name = "selection";
  enter("Pyxo_Makeup_Loading");
  play->until("Pyxo_Makeup_Hub");
  play->step();
  EXPECT_NE(try_find("Ad_Banner"), nullptr);
}

TEST_F(Shell, RetryingShowsThePopupOrStartsOverWithOneMusicObject) {
  const auto device = std::make_shared<NoDevice>();
  device->online = false;
  // The launch copies the options, so the device has to be in place before it.
  options.services.device = device;
  launch_to_main_menu();
  EXPECT_FALSE(GameManager::Instance().interconnection);
  play->tap("Retry_Button");
  play->await("Card/Retry");
  EXPECT_THAT(find("InternetPopup").position(), Near({0.6, 0.6}));

  // The popup holds the same device object, so the next retry finds it online and goes back
  // through the splash.
  device->online = true;
  play->tap("Card/Retry");
  play->until("Pyxo_Makeup_Splash");
  play->until("MainMenu");
  EXPECT_TRUE(GameManager::Instance().interconnection);
  // The music object is kept from scene to scene, and a second pass through the splash must not
  // add another.
  EXPECT_EQ(std::ranges::count(world().kept().children(), kMusicObject, &Object::name), 1);
}

TEST_F(Shell, TheRatePanelComesAtTheSeventhStartAndEverySixthUntilItGetsFourStars) {
  std::vector<int> shown_at;
  // At every sixth start after the seventh the panel is due at 13, 19 and 25. Going on to 26
  // proves that the four stars given at 19 stop the one at 25.
  for (int start = 1; start <= 26; ++start) {
    enter("MainMenu");
    play->wait(0.5);
    if (!Player::can_press("Star1")) continue;
    shown_at.push_back(start);
    // Closing the panel at 7 and giving three stars at 13 both let it come back.
    play->tap(start == 7 ? "RateUsPanel/Card/Close" : start == 13 ? "Star3" : "Star4");
    play->wait(1);
    if (start == 13) {
      EXPECT_EQ(find("Star3").child(0).get<Image>().fill, 1);
      EXPECT_EQ(find("Star4").child(0).get<Image>().fill, 0);
      EXPECT_FALSE(Player::can_press("Star5"));
    }
    play->await("Store_Button");
  }
  EXPECT_THAT(shown_at, ElementsAre(7, 13, 19));
  EXPECT_EQ(saved().get_int("rate"), 1);
  // The single link belongs to the four stars; three stars open nothing.
  EXPECT_THAT(play->texts_of("link"), ElementsAre(address_of(Link::StorePage)));
}

TEST_F(Shell, AVideoWatchedToItsEndUnlocksItsOwnTileForGood) {
  enter("Pyxo_Makeup_Hub");
  // The list still stands at one end after 1.3 s and has reached the other 0.6 s later.
  play->wait(1.3);
  EXPECT_EQ(find<ScrollView>().normalized_position(), 1);
  play->wait(0.6);
  EXPECT_EQ(find<ScrollView>().normalized_position(), 0);

  play->tap("ColoringPuzzle/Lock");
  play->wait(4);
  // Closed 4 s in, the video has not run to its end and unlocks nothing. The next one is left
  // alone for 5.5 s and does.
  play->tap("Ad_Close");
  play->wait(2);
  EXPECT_FALSE(Player::can_press("ColoringPuzzle"));
  play->tap("PaintColor/Lock");
  play->wait(5.5);
  EXPECT_TRUE(Player::can_press("PaintColor"));

  launch();
  enter("Pyxo_Makeup_Hub");
  EXPECT_TRUE(Player::can_press("PaintColor"));
  EXPECT_FALSE(Player::can_press("ColoringPuzzle"));

  // With a hook that returns false, the press must not lead to the loading scene, and the Home
  // button must still work.
  find<Pyxo_Makeup_Main_Selection_Script>().hand_over_next_level = [] { return false; };
  find("Controller").send("PlayColoringGame");
  play->tap("Home_Button");
  play->until("MainMenu");
  EXPECT_EQ(count_of("scene", "Pyxo_Makeup_Loading"), 0);
}

}  // namespace
}  // namespace pyxo
