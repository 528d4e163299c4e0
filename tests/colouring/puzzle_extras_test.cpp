/*
 * Tries out puzzle components one at a time. Most tests build a small scene in a lambda given to
 * enter, act on it through play, then read objects, saved values or recorded texts such as "link"
 * and "sound". Tests of animations move time on with play->wait, so a check placed before the
 * first wait sees only what happened inside the call itself. The last test needs no scene and
 * checks plain value functions.
 */
#include "colouring/puzzle/extras.h"
#include "colouring/puzzle/level_store.h"
#include "colouring/puzzle/popup_animation.h"
#include "colouring/puzzle/settings.h"
#include "colouring/puzzle/sound.h"
#include "colouring/puzzle/value_functions.h"
#include "scenes/kit/kit.h"
#include "shell/links.h"
#include "support/fixture.h"

namespace pyxo::colouring {
namespace {

using kit::call;
using kit::Hue;

/// The components that no shipped scene needs, each in a small scene of its own.
class Extras : public GameTest {
 protected:
  /// A panel with a button for each of these handlers, named after it.
  template <class Panel>
  static Panel& panel_with(Object& scene, const std::vector<std::string>& handlers) {
    auto& panel = kit::controller<Panel>(scene, "Panel");
    // x++ yields the old value, so two handlers land at -2 and -1. The handler's text serves both
    // as the object's name and as the method to call.
    for (float x = -2; const std::string& handler : handlers) {
      kit::round_button(panel.object(), handler, "Tick", Hue::Mint, {x++, 0}, call(panel, handler));
    }
    return panel;
  }
};

TEST_F(Extras, TheRatingPromptWaitsForEnoughGamesAndEndsOnceRated) {
  const auto prompt = [](Object& scene) { panel_with<RatingPopUp>(scene, {"OnClickRate", "OnClickLater"}); };
  const auto available_after = [](int games) {
    GameManagerColoing::set_TOTAL_GAME_COUNT(games);
    return RatingPopUp::Available();
  };
  enter(prompt);
  EXPECT_FALSE(available_after(5));
  EXPECT_TRUE(available_after(7));
  play->tap("OnClickLater");
  // Tapping Later at 7 games starts a pause of 50: 57 is exactly 50 on and still too early, 58 is
  // the first count that passes. The || also demands that the tap has closed the panel.
  EXPECT_FALSE(try_find("Panel") || available_after(57));
  EXPECT_TRUE(available_after(58));
  enter(prompt);
  play->tap("OnClickRate");
  EXPECT_THAT(play->texts_of("link"), ElementsAre(address_of(Link::StorePage)));
  EXPECT_FALSE(available_after(1000));
}

TEST_F(Extras, TheConsentPanelAndTheCrossPromotionOpenTheirPages) {
  enter([](Object& scene) {
    auto& consent = panel_with<ConsentPanel>(scene, {"OnClickPrivacy", "OnClickNo"});
    consent._privatePolicyBtn = consent.object().child(0);
    auto& promotion = kit::controller<DataLoader>(scene);
    for (const char* game : {"Coin", "Star"}) {
      promotion.icons.push_back(load_sprite(std::string("Kit/") + game));
      promotion.GameLink.push_back(std::string("https://example.com/") + game);
    }
    promotion.cPImage = {
        kit::button(scene, "Other", "Kit/Heart", {3, 0}, call(promotion, "OpenGameLink")).get<Image>()};
  });
  play->tap("OnClickPrivacy");
  play->tap("OnClickNo");
  EXPECT_FALSE(try_find("Panel"));
  play->tap("Other");
  // Either game may be on offer, so the expected link is built from the sprite that the button
  // shows: Coin must lead to the address ending in Coin.
  EXPECT_THAT(play->texts_of("link"), ElementsAre("https://example.com/privacy",
                                                  "https://example.com/" + find("Other").renderer().sprite_name()));
}

TEST_F(Extras, SoundButtonsFollowTheirFlag) {
  enter([](Object& scene) {
    for (const float x : {0.F, 1.F}) {
      auto& button = kit::button(scene, x == 0 ? "One" : "Other", "Kit/Coin", {x, 0}, {}).add<SoundButton>();
      button._soundEnableAndDisableSprites = {load_sprite("Kit/Star"), load_sprite("Kit/StarEmpty")};
    }
  });
  int changes = 0;
  AudioManager::SoundStateChanged().subscribe([&changes](bool) { ++changes; });
  EXPECT_EQ(find("Other").renderer().sprite_name(), "Star");
  play->tap("One");
  // The tap has already switched the sound off, so this sets the value it has. The count staying
  // at 1 shows that only a real change is announced.
  AudioManager::set_IsSoundEnable(false);
  EXPECT_EQ(find("Other").renderer().sprite_name(), "StarEmpty");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(saved().get_int("IsSoundEnable", 1), 0);
}

TEST_F(Extras, APopUpBouncesOrSlidesInAndSwitchesItselfOffAgain) {
  enter("Gameplay");
  for (const PopupAnimationType type : {PopupAnimationType::scale, PopupAnimationType::moveRight}) {
    const bool slides = type == PopupAnimationType::moveRight;
    enter([type](Object& scene) {
      auto& popup = scene.add_child("Popup", {-9, 0}).add<PopupAnimation>();
      popup.background = kit::dimmer(popup.object(), "Veil").get<Image>();
      popup.content = popup.object().add_child("Content");
      popup.animationType = type;
      popup.isWin = true;
      popup.starsSound = "puzzle/star";
    });
    Object& popup = find("Popup");
    play->wait(0.26);
    // Child 1 is the content, added after the veil. After 0.26 seconds a bouncing popup is past
    // full size, near 1.2, while a sliding one keeps scale 1.
    EXPECT_NEAR(popup.child(1).scale().x, slides ? 1 : 1.2, 0.05);
    play->wait(2);
    EXPECT_THAT(popup.position(), Near({slides ? 0 : -9, 0}));
    EXPECT_EQ(count_of("sound", "GamePlaySound"), 3) << "the stars of the bouncing one";
    popup.send("OnHide");
    play->wait(0.55);
    EXPECT_FALSE(popup.active());
    EXPECT_THAT(popup.position(), Near({-9, 0}));
  }
}

TEST_F(Extras, CPShowCountsAcrossScenes) {
  std::string shown;
  // Each entry is one visit to a fresh scene, so the count has to outlive the component. With 3
  // the offer appears on visits 3 and 6; 0 and -2 show it on every visit.
  for (const int interval : {3, 3, 3, 3, 3, 3, 0, -2}) {
    enter([interval](Object& scene) {
      auto& show = kit::controller<CPShow>(scene);
      show.cPObject = scene.add_child("Offer");
      show.interval = interval;
    });
    shown += try_find("Offer") ? 'x' : '.';
  }
  EXPECT_EQ(shown, "..x..xxx");
}

TEST_F(Extras, PicturesAreTakenOfTheScreenAndOfObjects) {
  enter([](Object& scene) {
    kit::controller<ScreenShotManager>(scene);
    kit::sprite(scene, "Wall", "Kit/Confetti").add<FillScreen>();
    kit::sprite(scene, "Heart", "Kit/Heartlet", {2, 1}).renderer().color = {1, 0, 0, 1};
  });
  EXPECT_NEAR(find("Wall").renderer().bounds().size().y * find("Wall").scale().y, 6, 0.5);
  input().feed({.kind = InputEvent::Kind::Key, .key = 'c'});
  play->step(3);
  std::vector<std::string> files;
  for (const auto& file : std::filesystem::directory_iterator(data.path())) files.push_back(file.path().filename());
  EXPECT_THAT(files, Contains(testing::MatchesRegex("Screenshot_[0-9]{8}_[0-9]{5,6}\\.png")));

  const Bitmap icon = Bitmap::load(IconCreator::CreateIcon(find("Heart"), "heart", 64));
  // Row 18 lies in the heart's broad upper part, row 52 beside its narrow lower end. An icon
  // written upside down would swap the two, and a wall drawn behind would fill the second pixel.
  EXPECT_EQ(icon.pixel(12, 18), Color(1, 0, 0, 1));
  EXPECT_EQ(icon.pixel(12, 52).a, 0) << "it is upright, and the wall is not in it";
  EXPECT_EQ(IconCreator::LoadIcon("heart")->width(), 64);
  EXPECT_FALSE(IconCreator::LoadIcon("absent"));
  EXPECT_THROW(IconCreator::LoadIcon("../heart"), std::invalid_argument);
}

TEST_F(Extras, SimpleRoutinesEndExactlyAndClearThemselvesAway) {
  enter([](Object&) {});
  std::vector<std::string> ended;
  const auto note = [&ended](const char* name) { return [&ended, name] { ended.emplace_back(name); }; };
  float angle = 0;
  float eased = 0;
  Vec3 place{};
  glm::quat turn{};
  const glm::quat quarter = glm::angleAxis(glm::radians(90.F), Vec3(0, 0, 1));
  // 350 to 10 is taken as 20 degrees forward, which at 200 a second lasts 0.1 seconds. The angle
  // is not wrapped, so it ends on 370.
  SimpleRoutine::Create().MoveTowardsAngle(
      350, 10, [&](float now) { angle = now; }, note("angle"), 200);
  EXPECT_GT(angle, 350) << "the first step is taken at once, the short way round";
  // The distance is 5, which at 25 a second takes 0.2 seconds; the quarter turn below takes 90 /
  // 300 = 0.3. These lengths decide the order in which the names are noted.
  SimpleRoutine::Create().MoveTowards(
      Vec3(0), Vec3(3, 4, 0), [&](Vec3 now) { place = now; }, note("place"), 25);
  SimpleRoutine::Create().MoveTowards(
      glm::quat(1, 0, 0, 0), quarter, [&](glm::quat now) { turn = now; }, note("turn"), 300);
  SimpleRoutine::Create().LerpNormalized([&](float now) { eased = now; }, note("eased"), 5);
  // Start and goal are equal, so the routine ends inside this call: its name is noted first and
  // the step callback never runs.
  SimpleRoutine::Create().MoveTowards(
      1.F, 1.F, [](float) { FAIL(); }, note("still"), 1);
  std::vector<Routine> steps;
  for (const char* name : {"first", "second"}) {
    steps.push_back(SimpleRoutine::RoutineEnumerator(until([] { return true; }), note(name)));
  }
  // The 0.8 seconds lie between the two steps: "first" is noted before the 0.1-second angle,
  // "second" after all the moves, and "sequence" follows within the one second waited.
  SimpleRoutine::Create().MergeSequence(std::move(steps), note("sequence"), 0.8);
  // This routine lives on the camera instead of on an object of its own. Stopping it drops its
  // callback and removes the component, but must leave the camera.
  SimpleRoutine& stopped = SimpleRoutine::Create(&find("Camera"));
  stopped.Delay(0.1, note("stopped"));
  stopped.StopRoutineManually();

  play->wait(1);
  EXPECT_THAT(ended, ElementsAre("still", "first", "angle", "place", "turn", "eased", "second", "sequence"));
  EXPECT_EQ(angle, 370);
  EXPECT_EQ(eased, 1);
  EXPECT_EQ(place, Vec3(3, 4, 0));
  EXPECT_NEAR(glm::dot(turn, quarter), 1, 1e-5);
  EXPECT_FALSE(try_find<SimpleRoutine>() || try_find("SimpleRoutine"));
  EXPECT_TRUE(try_find("Camera"));
}

TEST_F(Extras, ClearingTheSaveLastsAndKeepsWhatIsWrittenAfterIt) {
  launch();
  ResourceManager::set_Coins(5);
  PrefManager::SetString("name", "Pia");
  play->step();
  PrefManager::Clear();
  PrefManager::SetString("name", "Mia");
  launch();
  EXPECT_FALSE(PrefManager::HasKey("Coins"));
  EXPECT_EQ(PrefManager::GetString("name"), "Mia");
}

TEST(ValueFunctions, FloorTowardsZeroAndProjectOntoALine) {
  EXPECT_EQ(PrimitiveExtensions::FloorTo(1234, 2), 1200);
  EXPECT_EQ(PrimitiveExtensions::FloorTo(-1234, 2), -1200);
  // The second argument is a direction, not a second point: from (0, 1) along (2, 0), the place
  // nearest to (3, 5) is 1.5 directions on, at (3, 1). So it need not have length 1, and the line
  // runs on past its tip.
  EXPECT_THAT(VectorExtensions::GetNearestPointToVector({0, 1, 0}, {2, 0, 0}, {3, 5, 0}), Near({3, 1}));
}

}  // namespace
}  // namespace pyxo::colouring
