#pragma once

#include "colouring/puzzle/show_hidable.h"

namespace pyxo::colouring {

/// The controls over a level.
class GamePlayPanel : public ShowHidable {
 public:
  Handle<Label> _lvlTxt;
  Handle<Label> txtTutorial;
  Handle<Label> hintTxt;

  void on_start() override;
  Handlers handlers() override;

  static void OnClickRestart();
  static void OnClickSkip();
  /// The reward for the video that skips a level.
  static void OnComplete();
  void OnClickHint();
  /// The reward for the video that gives hints.
  void GetHint() const;
  static void OnClickUndo();
  static void OnClickMenu();
  static void home();

 private:
  void set_hints(int count) const;
};

class LevelCompletePanel : public ShowHidable {
 public:
  Handle<Label> _levelTxt;
  /// Decoration that is the scene's to use: a line of praise, the words for it, and the sound of a star.
  Handle<Label> _toastTxt;
  std::vector<std::string> _toasts;
  std::string stars;

  void on_create() override;
  Handlers handlers() override;

  static void OnClickContinue();
  /// Plays the same level again.
  static void OnClickMainMenu();
};

class PausePanel : public ShowHidable {
 public:
  Handlers handlers() override;

  static void OnClickMenuButton();
  static void OnClickCloseButton() {}
};

namespace Game {

/// Celebrates a won level, and moves on to the next.
class UIManager : public SceneInstance<UIManager> {
 public:
  Handle<LevelCompletePanel> _levelCompletePanel;
  Handle<Object> _winEffect;

  void on_enable() override;
  void on_disable() override;

  static void LoadNextLevel();

 private:
  Routine celebrate() const;
};

}  // namespace Game
}  // namespace pyxo::colouring
