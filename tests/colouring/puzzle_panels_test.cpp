/*
 * Works the puzzle's menus and panels by taps and checks what they save, log, sound and show.
 * SetUp opens the Gameplay menu and starts the ads, so a test begins there unless it launches
 * anew. Hints, completed levels and the two sound switches live in the save, which ties the panels
 * together across scenes. Adverts, sounds and scene loads are counted from recorded texts, which
 * reveals a second tap that sets something off twice.
 */
#include "colouring/puzzle/game_panels.h"
#include "colouring/puzzle/menu_panels.h"
#include "colouring/puzzle/sound.h"
#include "shell/ads_controller.h"
#include "shell/music.h"
#include "support/puzzle_fixture.h"

namespace pyxo::colouring {
namespace {

class Panels : public PuzzleTest {
 protected:
  void SetUp() override {
    enter("Gameplay");
    AdsController::Init();
  }

  void double_tap(std::string_view object) {
    // The place is kept because the first tap may close or cover the object; the second press goes
    // to the same spot, whatever is there by then.
    const Vec2 place = play->grab(object).world_position();
    play->up();
    play->down(place);
    play->up();
  }
};

TEST_F(Panels, ThreeHintsAreFreeAndAVideoBringsTwoOrThreeMore) {
  start(GameMode::Easy, 1);
  EXPECT_TRUE(try_find("Tutorial"));
  // A double tap may cost only one hint, so three of them take the count from 3 to 0.
  for (const char* left : {"2", "1", "0"}) {
    double_tap("Hint_Button");
    EXPECT_EQ(text_of("Hints"), left);
    play->tap("ReferencePanel/Card/Close");
  }
  start(GameMode::Easy, 2);
  EXPECT_FALSE(try_find("Tutorial"));
  play->tap("Hint_Button");
  EXPECT_EQ(text_of("Heading"), "Get Hints");
  play->tap("No_Button");
  play->tap("Skip_Button");
  play->tap("Yes_Button");
  play->tap("Ad_Close");
  play->tap("Hint_Button");
  double_tap("Yes_Button");
  play->await("Hint_Button");
  // One video was the skip that was closed early, the other the double-tapped offer of hints,
  // which must start just one.
  EXPECT_EQ(count_of("ad", "show rewarded"), 2);
  EXPECT_FALSE(saved().has("Easy_Level_Complete")) << "the video for skipping was not watched";
  EXPECT_THAT(saved().get_int("hints"), testing::AnyOf(2, 3));
  EXPECT_EQ(text_of("Hints"), std::to_string(saved().get_int("hints")));
}

TEST_F(Panels, SkippingNeedsTheWholeVideoAndAfterTheLastLevelLeadsToTheMainMenu) {
  start(GameMode::Normal, 20);
  play->tap("Skip_Button");
  play->tap("Yes_Button");
  play->tap("Ad_Close");
  EXPECT_FALSE(saved().has("Normal_Level_Complete"));

  play->tap("Skip_Button");
  play->tap("Yes_Button");
  play->await("Ok_Button");
  EXPECT_EQ(text_of("Heading"), "Congratulations!");
  EXPECT_FALSE(try_find("Yes_Button"));
  EXPECT_EQ(saved().get_int("Normal_Level_Complete"), 20);
  double_tap("Ok_Button");
  play->until("MainMenu");
  EXPECT_EQ(count_of("log", "Loading scene MainMenu"), 1);
}

TEST_F(Panels, AWinIsRecordedOnceAndItsPanelCanPlayTheSameLevelAgain) {
  enter("ColoingGame");
  int wins = 0;
  LevelManager::LevelCompleted().subscribe([&wins] { ++wins; });
  sort();
  spray_all();
  play->await("Replay_Button");
  EXPECT_EQ(text_of("Heading"), " Level 1");
  play->tap("Replay_Button");
  // The win makes level 2 the next one, so getting level 1 shows that Replay hands over the level
  // just played.
  await_level(GameMode::Easy, 1);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(count_of("ad", "show interstitial"), 0);
}

TEST_F(Panels, TheLoadingScreenShowsItsRectangleAndAnInterstitialOnlyAfterARestart) {
  start(GameMode::Hard, 3);
  play->tap("Restart_Button");
  play->wait(1);
  EXPECT_TRUE(try_find("Ad_Rectangle"));
  EXPECT_FALSE(Player::can_press("Home_Button"));
  await_level(GameMode::Hard, 3);
  EXPECT_EQ(count_of("ad", "show interstitial"), 1);

  play->tap("Menu_Button");
  play->tap("PausePanel/Card/Close");
  play->tap("Menu_Button");
  play->tap("Levels_Button");
  const double began = game_clock().time;
  play->until("Gameplay");
  // 0.9 / 0.32 + 1.5 comes to about 4.31 seconds on the game's clock.
  EXPECT_NEAR(game_clock().time - began, 0.9 / 0.32 + 1.5, 0.1);
  play->step();
  EXPECT_EQ(count_of("ad", "show interstitial"), 1);
  EXPECT_FALSE(try_find("Ad_Rectangle") || try_find("LoadingScreen"));
  EXPECT_EQ(live_components<ResourceManager>().size(), 1);
}

TEST_F(Panels, TilesShowTheProgressAndOnlyOpenOnesStartTheirLevel) {
  launch();
  enter([](Object& scene) {
    // This store exists before Gameplay is entered and stays in charge there. It lists files for
    // just two modes, which leaves Hard without levels for the check on hidden tiles below.
    scene.add_child("Store").add<ResourceManager>()._modeLvlAssets = {"levels/easy.json", "levels/normal.json"};
  });
  enter("Gameplay");
  saved().set("Normal_Level_Complete", 4);
  play->tap("Play_Button");
  play->tap("Easy_Button");
  play->tap("LevelsPanel/Card/Close");
  play->tap("Normal_Button");
  // With 4 completed, tile 4 is done, tile 5 is open as the next one, and tile 6 is locked. Easy
  // was shown first, so the marks must also have been redone for Normal.
  for (const auto& [name, done, locked] :
       {std::tuple{"Level4", true, false}, {"Level5", false, false}, {"Level6", false, true}}) {
    const auto& tile = find(name).get<LevelTileUI>();
    EXPECT_EQ(tile._completeMark->active(), done) << name;
    EXPECT_EQ(tile._lockMark->active(), locked) << name;
    EXPECT_EQ(tile._fillImg->color.a, locked ? 0 : 1) << name;
  }
  play->tap("Level6");
  EXPECT_FALSE(try_find("LoadingScreen"));

  auto& panel = find<LevelsPanel>();
  panel.set_GameMode(GameMode::Hard);
  EXPECT_FALSE(try_find("Level5")) << "a shorter mode hides the tiles that it does not need";
  panel.set_GameMode(GameMode::Normal);
  play->tap("Level5");
  await_level(GameMode::Normal, 5);
}

TEST_F(Panels, APanelRefusesWhatItsStateDoesNotAllowAndCanBeHiddenWhileItOpens) {
  ShowHidable& panel = MainMenu::UIManager::Instance()->GameModePanel();
  Object& dependant = find("Logo");
  panel.dependObjects = {dependant};
  std::vector<std::string> diary;
  panel.ShowStateChanged.subscribe([&](ShowHidable&, bool on) { diary.emplace_back(on ? "on" : "off"); });
  EXPECT_THROW(panel.Exit(), InvalidOperation);
  panel.Show(true, [&] { diary.emplace_back("shown"); });
  EXPECT_THROW(panel.Open(), InvalidOperation);
  play->step(3);
  // Hidden three steps into opening, the panel drops the opening's callback: the diary has no
  // "shown" between the first "on" and "off".
  panel.Hide(true, [&] { diary.emplace_back("hidden"); });
  play->wait(1);
  EXPECT_FALSE(dependant.active());
  // Without animation the callback runs inside the call, which is why the diary can be checked
  // with no wait.
  panel.Show(false, [&] { diary.emplace_back("shown"); });
  EXPECT_THAT(diary, ElementsAre("on", "off", "hidden", "on", "shown"));
  EXPECT_EQ(panel.object().get<CanvasGroup>().alpha, 1);
  EXPECT_FALSE(panel.object().try_get<SimpleRoutine>());
  EXPECT_THROW(SharedUIManager::PopUpPanel().set_MViewModel({.Buttons = {{}, {}, {}}}), InvalidOperation);
}

TEST_F(Panels, ThePuzzlesMusicPlaysOnlyInItsScenesAndObeysItsSwitch) {
  // Both sources are joined, so "shellown" would betray two pieces at once, and each comparison
  // also proves the other source quiet.
  const auto sounding = [] {
    return std::string(background_music().playing() ? "shell" : "") +
           (find("PlaySound").sound().playing() ? "own" : "");
  };
  for (const auto& [scene, music] : {std::pair{"Pyxo_Makeup_Loading", "shell"},
                                     {"Pyxo_Makeup_Hub", "shell"},
                                     {"Splash", "own"},
                                     {"ColoingGame", "own"},
                                     {"Gameplay", "own"}}) {
    enter(scene);
    EXPECT_EQ(sounding(), music) << scene;
  }
  play->tap("Settings_Button");
  // The odd number of taps leaves the music off, which must still hold after the launch further
  // down.
  for (const char* music : {"", "own", ""}) {
    play->tap("Music_Button");
    EXPECT_EQ(sounding(), music);
  }
  enter("Pyxo_Makeup_Loading");
  EXPECT_EQ(sounding(), "shell");
  launch();
  enter("Gameplay");
  EXPECT_EQ(sounding(), "");
  play->tap("Settings_Button");
  EXPECT_TRUE(try_find("Music_Off") && !try_find("Sound_Off"));
}

TEST_F(Panels, WithSoundsOffAWholeLevelIsSilent) {
  play->tap("Settings_Button");
  play->tap("Sound_Button");
  EXPECT_EQ(saved().get_int("isStopTheVolume"), 1);
  // Counted only after the switch, since the taps leading up to it may sound.
  const std::size_t before = play->texts_of("sound").size();
  start(GameMode::Easy, 1);
  play->tap("Hint_Button");
  play->tap("ReferencePanel/Card/Close");
  sort();
  spray_all();
  // Gives delayed sounds of the win time to show up in the count.
  play->wait(4);
  play->tap("Continue_Button");
  EXPECT_EQ(play->texts_of("sound").size(), before);
}

}  // namespace
}  // namespace pyxo::colouring
