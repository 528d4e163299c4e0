/*
 * Tests how the shell deals with its ad, consent, analytics and remote config providers. The first
 * group swaps in fakes and plays the service's part, answering late, with errors or from another
 * thread. The second runs on the offline services that come with the game, steered by a settings
 * file in the test's data folder. Both compare the journal, the provider calls or the analytics
 * file with what a player's actions should have caused.
 */
#include <fstream>

#include "engine/core/files.h"
#include "engine/services/house_ads.h"
#include "engine/services/local_analytics.h"
#include "engine/services/settings.h"
#include "shell/ads_controller.h"
#include "shell/analytics.h"
#include "shell/fake_services.h"
#include "shell/game_state.h"
#include "shell/links.h"
#include "shell/version_check.h"
#include "support/fixture.h"

namespace pyxo {
namespace {

// Launches the game on the fakes before each test. The fixture holds them too, so they outlive a
// relaunch and their recorded calls run on from one launch to the next.
class WithFakeServices : public GameTest {
 protected:
  void SetUp() override {
    options.services = {ads, consent, analytics, remote};
    launch();
  }

  // Empties the record as it is read, so each check sees just the calls since the one before.
  std::vector<std::string> ad_calls() { return std::exchange(ads->calls, {}); }

  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  std::shared_ptr<FakeConsent> consent = std::make_shared<FakeConsent>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
};

TEST_F(WithFakeServices, TheSplashWaitsForConsentAndGoesOnWhenItFailsOnAnotherThread) {
  // The lambdas look up the callback when they run. The relaunch in the loop gives the fake new
  // callbacks, and a copy taken here would belong to the game that has ended.
  const std::pair<const char*, std::function<void()>> failures[] = {
      {"Consent update failed: offline", [&] { consent->updated("offline"); }},
      {"Consent gathering failed: no form",
       [&] {
         consent->updated(std::nullopt);
         consent->form_closed("no form");
       }},
  };
  for (const auto& [message, fail] : failures) {
    // Throws away the calls of the launch before.
    ad_calls();
    launch();
    int updates = 0;
    AdsController::OnConsentUpdated().subscribe([&](ConsentStatus) { ++updates; });
    play->wait(20);
    // Twenty seconds without an answer bring nothing beyond these two calls, and the splash does
    // not move on.
    EXPECT_THAT(ad_calls(), ElementsAre("init 7d3a1c4b8", "load interstitial"));

    play->expect_error(message);
    on_another_thread(fail);
    // No frame has run since the answer, so the subscribers were called on the answering thread.
    // The second failure consists of two answers, hence at least one update rather than exactly
    // one.
    EXPECT_GE(updates, 1);
    play->until("MainMenu");
    // 20 s of waiting, then 8.8 s from the answer to the menu.
    EXPECT_NEAR(game_clock().time, 28.8, 0.02);
    EXPECT_THAT(play->texts_of("error"), ElementsAre(message));
    EXPECT_THAT(ad_calls(), ElementsAre("load banner", "display", "load banner"));
    EXPECT_EQ(count_of("log", "AdsController - Interstitial ad is not ready"), 2);
  }
}

TEST_F(WithFakeServices, EachAdEventIsHandledOnceEvenAfterTheSplashHasRunTwice) {
  find("Controller").send("GiveConsent");
  EXPECT_EQ(saved().get_int("consent"), 1);
  ad_calls();
  ads->interstitial_closed.raise();
  ads->interstitial_load_failed.raise();
  // One load for each of the two events. A handler subscribed twice would make four.
  EXPECT_THAT(ad_calls(), ElementsAre("load interstitial", "load interstitial"));

  Impression impression{"net", "unit 7", "banner", 0.25};
  ads->impression.raise(&impression);
  // Analytics has not started, so the event is dropped and only logged. The 6 matches the number
  // of parameters in the events below.
  EXPECT_EQ(count_of("log", "LogEvent ---- TOOO SOONad_impression - 6"), 1);
  analytics->started(std::nullopt);
  on_another_thread([&] {
    ads->impression.raise(&impression);
    // A null impression sends no event, and one without revenue is sent with the value 0. Three
    // raises therefore leave two events, and the one dropped before the start does not come back.
    ads->impression.raise(nullptr);
    impression.revenue.reset();
    ads->impression.raise(&impression);
  });
  const std::string start =
      "ad_impression ad_platform=fake ad_source=net ad_unit_name=unit 7 ad_format=banner currency=USD";
  EXPECT_THAT(analytics->events, ElementsAre(start + " value=0.25", start + " value=0"));
}

TEST_F(WithFakeServices, ARewardRunsWhatThisSceneAskedForWhileAVideoWasAvailable) {
  std::string rewards;
  const auto ask = [&](char name) { AdsController::ShowRewardedVideo(1, [&rewards, name] { rewards += name; }); };
  ads->ready = true;
  ask('a');
  enter([](Object&) {});
  ask('b');
  ask('c');
  ads->ready = false;
  ask('d');
  ads->rewarded.raise();
  ads->rewarded.raise();
  // "a" was lost with its scene, and "d" was asked for while no video was available. The two
  // rewards leave "b" and "c", each run once.
  EXPECT_EQ(rewards, "bc");
  EXPECT_EQ(count_of("log", "AdsController - Rewarded video ad is not available"), 1);
}

TEST_F(WithFakeServices, ResumingShowsAnInterstitialAndAFreshBanner) {
  ads->ready = true;
  // Drops the calls of the launch, so that the list holds only what the pause and the return
  // cause.
  ad_calls();
  AdsController::onApplicationPause(true);
  AdsController::onApplicationPause(false);
  EXPECT_THAT(ad_calls(),
              ElementsAre("pause", "resume", "show interstitial", "destroy", "load banner", "display", "load banner"));
}

TEST_F(WithFakeServices, WhenAnalyticsFailsToStartEventsAreDroppedAndNoVersionIsChecked) {
  play->expect_error("failed to initialise: too old");
  analytics->started("too old");
  play->wait(1);
  AnalyticsLog::LogEvent("paint_start", "paint_start", "started");
  EXPECT_EQ(count_of("log", "LogEvent ---- TOOO SOONpaint_start - paint_start - started"), 1);
  EXPECT_THAT(analytics->events, IsEmpty());
  // An empty callback means that the remote config was never asked to fetch.
  EXPECT_FALSE(remote->fetched);
}

TEST_F(WithFakeServices, OnlyAFetchedHigherVersionBringsTheUpdateScreenHoweverLate) {
  // The fetch follows only a successful start of analytics, and the loop below needs the callback
  // that it leaves.
  analytics->started(std::nullopt);
  enter("Pyxo_Makeup_Hub");
  const std::pair<const char*, bool> versions[] = {
      {"", false},     {"1.0.0", false}, {"1.0", false},       {"0.9.9", false},  {"2", false},
      {"2.x", false},  {"2.-1", false},  {"2.0.0.0.0", false}, {" 1.1", false},   {"1.1 ", false},
      {"+1.1", false}, {"1..1", false},  {"1.0.1", true},      {"1.0.0.0", true}, {"1.10", true}};
  for (const auto& [version, forces] : versions) {
    // A version that forces the update leaves the game on the update screen, so each round begins
    // in the hub again.
    enter("Pyxo_Makeup_Hub");
    remote->forced_version = version;
    remote->fetched(true);
    // The scene changes in the frame after the answer, not inside the callback.
    play->step();
    EXPECT_EQ(scenes().current().name == "Pyxo_Makeup_UpdateScreen", forces) << version;
  }
  play->tap("Update_Button");
  EXPECT_THAT(play->texts_of("link"), ElementsAre(testing::EndsWith("?id=" + settings().identifier)));

  enter("Pyxo_Makeup_Hub");
  play->expect_error("Failed to fetch remote config.");
  // The provider still holds "1.10", which forced the update above, but a failed fetch must not
  // use it.
  remote->fetched(false);
  play->step();
  EXPECT_EQ(scenes().current().name, "Pyxo_Makeup_Hub");
  // Parts are compared as numbers, so 10 is above 2. As text it would be below.
  EXPECT_LT(parse_version("1.2"), parse_version("1.10"));
}

// Keeps the services of the default options. Settings are read at launch, so an override has to be
// written before it.
class WithOfflineServices : public GameTest {
 protected:
  void override_settings(std::string_view json) { std::ofstream(data.path() / "settings.json") << json; }
  // A file that does not exist reads as empty.
  std::string diary() { return read_file(data.path() / "analytics.jsonl").value_or(""); }
};

TEST_F(WithOfflineServices, ConsentIsAskedOnceAndDecidesWhetherEventsAreKept) {
  launch();
  play->tap("Consent_Decline");
  play->until("MainMenu");
  // After a refusal the event still reaches the journal, but the file stays empty.
  EXPECT_THAT(play->texts_of("analytics"), Contains("ad_impression"));
  EXPECT_EQ(diary(), "");

  launch();
  // No tap on the form is needed this time, as the refusal was saved.
  play->until("MainMenu");
  play->tap("PrivacyOptions_Button");
  play->tap("Consent_Accept");
  EXPECT_TRUE(AdsController::PrivacyOptionsRequired());
  EXPECT_FALSE(Player::can_press("Consent_Accept"));
  AnalyticsLog::LogEvent("first", "name", "value");
  EXPECT_THAT(diary(), testing::EndsWith("\"event\":\"first\",\"parameters\":{\"name\":\"value\"}}\n"));

  // With over 1000 bytes each these come to more than 400,000 bytes, enough to push "first" out of
  // the file.
  for (int i = 0; i < 400; ++i) AnalyticsLog::LogEvent("long", "name", std::string(1000, 'x'));
  AnalyticsLog::LogEvent("last");
  EXPECT_LE(diary().size(), LocalAnalytics::kMostBytes);
  // The file still begins with a whole entry, so old events are dropped by the line.
  EXPECT_THAT(diary(), testing::AllOf(testing::StartsWith("{\"time\""), HasSubstr("last"), Not(HasSubstr("first"))));
}

TEST_F(WithOfflineServices, AnInterstitialPausesTheGameForTwoSecondsOrUntilItsCross) {
  enter("Pyxo_Makeup_Hub");
  play->wait(3);
  const double before = game_clock().time;
  AdsController::ShowInterstitial("");
  // The player's wait goes on while the game clock stands still. 1.9 s is just inside the ad's two
  // seconds, and the 0.2 s below take it just past them.
  play->wait(1.9);
  EXPECT_FALSE(Player::can_press("Home_Button"));
  EXPECT_EQ(game_clock().time, before);
  play->wait(0.2);
  EXPECT_GT(game_clock().time, before);

  AdsController::ShowInterstitial("");
  play->tap("Ad_Close");
  play->tap("Home_Button");
  // An ad closed by its cross counts as shown, like one that ran out.
  EXPECT_EQ(count_of("analytics", "ad_impression"), 2);
}

// In the kitchen hub the privacy button lies under the cross.
TEST_F(WithOfflineServices, APressJustAfterAFullScreenAdGoesNowhereWhicheverWayItEnded) {
  enter("KitchenHub");
  // Presses go to a point rather than a name, so they land on whatever is on top there.
  const Vec2 privacy(find("Privacy_Button").world_position());
  std::size_t opened = 0;
  for (const bool by_cross : {false, true}) {
    AdsController::ShowInterstitial("");
    if (by_cross) {
      play->tap("Ad_Close");
    } else {
      play->wait(HouseAds::kInterstitialSeconds + 0.05);
    }
    play->down(privacy);
    play->up();
    EXPECT_THAT(play->texts_of("link"), testing::SizeIs(opened)) << by_cross;
    // Once 0.4 s have gone by, the same press reaches the button and opens one more link.
    play->wait(0.4);
    play->down(privacy);
    play->up();
    EXPECT_THAT(play->texts_of("link"), testing::SizeIs(++opened)) << by_cross;
  }
}

// The loading scene takes its medium rectangle down in the frame in which it asks for the next scene.
TEST_F(WithOfflineServices, NothingThatTheLoadingSceneTookDownIsDrawnOverTheSceneThatItLoads) {
  override_settings(R"({"ads": {"interstitial": false}})");
  launch();
  Christmas_GameManager::Instance().scene_name = "selection";
  enter("Pyxo_Makeup_Loading");
  play->wait(1);
  ASSERT_NE(try_find("Ad_Rectangle"), nullptr);
  play->until("Pyxo_Makeup_Hub");
  // Checked in the hub's first frame, before another step could hide a leftover. The new banner
  // comes one frame later.
  EXPECT_EQ(try_find("Ad_Rectangle"), nullptr);
  EXPECT_EQ(try_find("Ad_Banner"), nullptr);
  play->step();
  EXPECT_NE(try_find("Ad_Banner"), nullptr);
}

TEST_F(WithOfflineServices, WithoutInterstitialsOneLoadFailsAndAsksAgainHoweverOftenTheLoadingSceneAsks) {
  override_settings(R"({"ads": {"interstitial": false}})");
  launch_to_main_menu();
  Christmas_GameManager::Instance().scene_name = "home";
  for (int visit = 0; visit < 4; ++visit) {
    enter("Pyxo_Makeup_Loading");
    play->until("MainMenu");
  }
  const int before = count_of("ad", "load interstitial");
  // One chain of loads, each failing after 5 s, asks at most twice in 10 s. If each of the four
  // visits had begun its own chain, there would be about eight.
  play->wait(10);
  // A load fails 5 s after it was asked for, and is asked for again at once.
  EXPECT_THAT(count_of("ad", "load interstitial") - before, testing::AllOf(testing::Ge(1), testing::Le(2)));
}

TEST_F(WithOfflineServices, MonstrousSettingsGetOneShortLine) {
  // Brackets nested 300,000 deep would exhaust the stack of a parser that recurses without a
  // limit.
  const std::string nest = std::string(300'000, '[') + std::string(300'000, ']');
  // The second text never closes its string. The third is valid JSON, made over two million bytes
  // long by spaces, and is ignored all the same.
  for (const std::string& text :
       {R"({"ads": {"banner": )" + nest + "}}", R"({"version": ")" + std::string(500'000, '1'),
        R"({"version": "0.1"})" + std::string(2'000'000, ' ')}) {
    override_settings(text.c_str());
    launch();
    // The limit of 400 characters keeps the log line from quoting the file.
    EXPECT_THAT(play->texts_of("log"), ElementsAre(AllOf(HasSubstr("is ignored"), testing::SizeIs(testing::Lt(400)))));
    EXPECT_EQ(settings().version, "1.0.0");
  }
}

TEST_F(WithOfflineServices, SettingsOverrideTheShippedOnesUnlessTheyAreMalformed) {
  const std::pair<const char*, const char*> malformed[] = {
      {"{\"version\": ", "parse error"},
      {"[]", "it should hold one object"},
      {R"({"version": "0.1", "ads": {"banner": "no"}})", R"("ads.banner" should be true or false)"},
      {R"({"version": "0.1", "ads": []})", R"("ads" should be an object)"},
      {R"({"version": "0.1", "links": 7})", R"("links" should be an object of texts)"},
      {R"({"version": 2})", R"("version" should be a text)"},
      {"\xff\xfe", "parse error"}};
  for (const auto& [text, reason] : malformed) {
    override_settings(text);
    launch();
    EXPECT_THAT(play->texts_of("log"), ElementsAre(AllOf(HasSubstr("settings.json is malformed"), HasSubstr(reason))))
        << text;
    // Several rows pair a good version "0.1" with one bad value. The version stays at 1.0.0, so a
    // malformed file is dropped as a whole.
    EXPECT_EQ(settings().version, "1.0.0");
  }

  // Version 9.0 is above 1.0.0 and brings the update screen. Interstitials are not named here and
  // keep their shipped setting.
  override_settings(R"({"remote": {"forced_version_android": "9.0"}, "ads": {"rewarded": false},
                        "links": {"publisher": "file:///etc/passwd"}})");
  launch();
  play->until("Pyxo_Makeup_UpdateScreen");
  EXPECT_FALSE(AdsController::IsRewardedVideoLoaded());
  EXPECT_TRUE(AdsController::IsInterstitialLoaded());
  open_link(Link::Publisher);
  open_link(Link::MenuPrivacy);
  // The publisher link, which is no web address, opens nothing, so only the privacy link is in the
  // journal.
  EXPECT_THAT(play->texts_of("link"), ElementsAre("https://example.com/privacy"));
}

}  // namespace
}  // namespace pyxo
