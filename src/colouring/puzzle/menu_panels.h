/*
 * Declares the menu's panels and the tiles of the level list. `MenuPanel` opens the choice of
 * mode, which opens the list through `UIManager`, and a tile reports its click by a signal that
 * the list answers.
 */
#pragma once

#include "colouring/puzzle/level.h"
#include "colouring/puzzle/show_hidable.h"

namespace pyxo::colouring {

/// A level in the list. The button on its object calls `OnPointerClick`.
class LevelTileUI : public Component {
 public:
  // A snapshot taken when the list is filled: progress made later shows only after `set_GameMode`
  // has run again.
  struct ViewModel {
    colouring::Level Level;
    bool Locked = false;
    bool Completed = false;
  };

  Signal<LevelTileUI&> Clicked;
  Handle<Label> _txt;
  Handle<Object> _completeMark;
  Handle<Object> _lockMark;
  Handle<Image> _fillImg;

  const ViewModel& MViewModel() const { return _mViewModel; }
  void set_MViewModel(ViewModel model);

  Handlers handlers() override { return {HANDLER(OnPointerClick)}; }
  void OnPointerClick() { Clicked.raise(*this); }

 private:
  ViewModel _mViewModel;
};

/// The levels of one mode.
class LevelsPanel : public ShowHidable {
 public:
  Handle<LevelTileUI> _levelTileUITemplate;
  Handle<Object> _content;
  /// Where in `_content` the next new tile belongs.
  std::function<Vec2()> next_place;

  colouring::GameMode GameMode() const { return _gameMode; }
  void set_GameMode(colouring::GameMode mode);

 private:
  void add_tile();

  // This only grows. A tile has the same index as its level in the mode's list, and the surplus
  // ones are switched off.
  std::vector<Handle<LevelTileUI>> _tiles;
  colouring::GameMode _gameMode = GameMode::Easy;
};

namespace MainMenu {

class GameModePanel : public ShowHidable {
 public:
  // The base's handlers are added so that buttons can still reach `Open` and `Exit`.
  Handlers handlers() override { return ShowHidable::handlers() + Handlers{HANDLER(OnClickButton)}; }

  /// `mode` is the value of a `GameMode`.
  static void OnClickButton(int mode);
};

class UIManager : public SceneInstance<UIManager> {
 public:
  Handle<colouring::LevelsPanel> _levelsPanel;
  Handle<MainMenu::GameModePanel> _gameModePanel;

  // The handle is dereferenced unchecked, so it must be set before a mode is picked.
  colouring::LevelsPanel& LevelsPanel() const { return *_levelsPanel; }
  MainMenu::GameModePanel& GameModePanel() const { return *_gameModePanel; }
};

class MenuPanel : public Component {
 public:
  Handlers handlers() override { return {HANDLER(OnClickPlay), HANDLER(OnClickExit), HANDLER(home)}; }

  static void OnClickPlay() { UIManager::Instance()->GameModePanel().Open(); }
  static void OnClickExit() {}
  static void home();
};

}  // namespace MainMenu
}  // namespace pyxo::colouring
