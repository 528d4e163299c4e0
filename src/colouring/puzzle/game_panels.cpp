/*
 * Connects the buttons of the play, completion and pause panels to the saved hints, rewarded
 * videos and the loading of levels. Skipping a level and asking for hints with none left both pass
 * through offer_video, which asks first and shows a video only after a yes. A completed level
 * reaches UIManager as an event, which plays the effect and opens the completion panel. Continuing
 * from there and skipping both end in LoadNextLevel.
 */
#include "colouring/puzzle/game_panels.h"

#include "colouring/puzzle/level_manager.h"
#include "colouring/puzzle/scene_loading.h"
#include "colouring/puzzle/sound.h"
#include "colouring/puzzle/spray.h"
#include "colouring/puzzle/value_functions.h"
#include "shell/ads_controller.h"
#include "shell/routes.h"

namespace pyxo::colouring {
namespace {

constexpr const char* kHintsKey = "hints";
// Saves hold this exact spelling. Under another key, on_start would take an old player for a new
// one and set the hints back to 3.
constexpr const char* kFirstPlayKey = "complteFirstPlay";
constexpr int kFirstHints = 3;

/// A save that was tampered with may hold fewer than none.
int hints_left() { return std::max(PrefManager::GetInt(kHintsKey), 0); }

LoadGameData playing() { return {LevelManager::Instance()->GameMode, LevelManager::Instance()->Level}; }

/// The ad service keeps the callback of a video that was closed early, and calls it with the next reward. Only the
/// last request counts here, so that a video for hints never skips the level as well.
void show_video(const std::function<void()>& reward) {
  struct Requests {
    int last = 0;
  };
  int& last = per_launch<Requests>().last;
  // If request 1 is closed early and request 2 is watched, last is 2 when both callbacks run, so
  // only the second gives its reward.
  AdsController::ShowRewardedVideo(1, [&last, request = ++last, reward] {
    if (request == last) reward();
  });
}

void offer_video(std::string title, std::string message, const std::function<void()>& reward) {
  PlaySound::click();
  SharedUIManager::PopUpPanel().ShowAsConfirmation(std::move(title), std::move(message), [reward](bool yes) {
    if (yes) show_video(reward);
  });
}

}  // namespace

Handlers GamePlayPanel::handlers() {
  // Added to the base's handlers, since returning this list alone would drop them.
  return ShowHidable::handlers() + Handlers{HANDLER(OnClickRestart), HANDLER(OnClickSkip), HANDLER(OnClickHint),
                                            HANDLER(OnClickUndo),    HANDLER(OnClickMenu), HANDLER(home)};
}

void GamePlayPanel::on_start() {
  const int level = playing().Level.no;
  _lvlTxt->text = fmt::format(" LEVEL {}", level);
  if (!saved().has(kFirstPlayKey)) {
    saved().set(kHintsKey, kFirstHints);
    saved().set(kFirstPlayKey, 1);
  }
  hintTxt->text = std::to_string(hints_left());
  txtTutorial->object().set_active(level == 1);
}

void GamePlayPanel::OnClickRestart() {
  LoadSceneUtility::isAd() = true;
  PlaySound::click();
  GameManagerColoing::LoadGame(playing(), false);
}

void GamePlayPanel::OnClickSkip() {
  offer_video("Skip Level", "Do you want to skip level watch Video ads to skip this level", OnComplete);
}

void GamePlayPanel::OnComplete() {
  const LoadGameData skipped = playing();
  // A skipped level counts as completed. The mode and number were read beforehand, so they name
  // the level being left.
  ResourceManager::CompleteLevel(skipped.GameMode, skipped.Level.no);
  Game::UIManager::LoadNextLevel();
}

void GamePlayPanel::OnClickHint() {
  const int hints = hints_left();
  if (hints == 0) {
    return offer_video("Get Hints", "Do you want hints watch Video ads to Get More Hints", [this] { GetHint(); });
  }
  // The hint is paid for before the panel opens, and the count cannot fall below zero because zero
  // has returned above.
  set_hints(hints - 1);
  GameController::instance()->RefPanelOpen();
}

// Replaces the count instead of adding to it; OnClickHint makes the offer only at zero, so no
// hints are lost.
void GamePlayPanel::GetHint() const { set_hints(chance().whole(2, 4)); }

// Changes to the count during play go through here, which keeps the save and the label in step.
void GamePlayPanel::set_hints(int count) const {
  saved().set(kHintsKey, count);
  hintTxt->text = std::to_string(count);
}

void GamePlayPanel::OnClickUndo() {
  PlaySound::click();
  LevelManager::Instance()->OnClickUndo();
}

void GamePlayPanel::OnClickMenu() { PlaySound::click(); }

void GamePlayPanel::home() { leave_by_route("selection"); }

Handlers LevelCompletePanel::handlers() {
  return ShowHidable::handlers() + Handlers{HANDLER(OnClickContinue), HANDLER(OnClickMainMenu)};
}

void LevelCompletePanel::on_create() { _levelTxt->text = fmt::format(" Level {}", playing().Level.no); }

void LevelCompletePanel::OnClickContinue() {
  LoadSceneUtility::isAd() = true;
  PlaySound::click();
  Game::UIManager::LoadNextLevel();
}

void LevelCompletePanel::OnClickMainMenu() {
  PlaySound::click();
  // Named again, in case it was never handed over and has now stopped being the next easy level.
  GameManagerColoing::LoadGame(playing(), false);
}

Handlers PausePanel::handlers() {
  return ShowHidable::handlers() + Handlers{HANDLER(OnClickMenuButton), HANDLER(OnClickCloseButton)};
}

void PausePanel::OnClickMenuButton() {
  log::info("Go to menu");
  GameManagerColoing::LoadScene(LoadSceneUtility::kMenu);
}

namespace Game {

void UIManager::on_enable() {
  LevelManager::LevelCompleted().subscribe(*this, [this] { run(celebrate()); });
}

// The subscribed callback holds this object, so it is withdrawn whenever the component is
// disabled; on_enable puts it back.
void UIManager::on_disable() { LevelManager::LevelCompleted().unsubscribe(*this); }

// The panel opens about 0.7 seconds after completion, 0.5 of them left for the effect to be seen.
Routine UIManager::celebrate() const {
  co_await seconds(0.2);
  // The camera gives the middle of the view, but its own depth is replaced by 0.
  const Vec3 centre = VectorExtensions::WithZ(main_camera().object().world_position(), 0);
  _winEffect->copy_into(world().scene()).set_position(centre).set_rotation(0);
  co_await seconds(0.5);
  _levelCompletePanel->Open();
}

void UIManager::LoadNextLevel() {
  const LoadGameData now = playing();
  const int next = now.Level.no + 1;
  // After level 7 this looks for level 8 of the same mode. Without one, the mode is finished, and
  // closing the message leads to the main menu.
  if (ResourceManager::HasLevel(now.GameMode, next)) {
    return GameManagerColoing::LoadGame({now.GameMode, ResourceManager::GetLevel(now.GameMode, next)}, false);
  }
  SharedUIManager::PopUpPanel().ShowAsInfo("Congratulations!", "You have successfully completed this Game Mode",
                                           [] { GameManagerColoing::LoadScene("MainMenu"); });
}

}  // namespace Game
}  // namespace pyxo::colouring
