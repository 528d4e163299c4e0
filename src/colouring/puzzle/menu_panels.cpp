/*
 * Fills the list of levels for the mode picked in the menu and starts the level whose tile is
 * clicked. `OnClickButton` fills the list before opening it, so the opening animation already
 * shows the right tiles.
 */
#include "colouring/puzzle/menu_panels.h"

#include "colouring/puzzle/game_panels.h"
#include "colouring/puzzle/level_store.h"

namespace pyxo::colouring {

void LevelTileUI::set_MViewModel(ViewModel model) {
  log::info("h");
  _txt->text = std::to_string(model.Level.no);
  _fillImg->color.a = model.Locked ? 0 : 1;
  _completeMark->set_active(model.Completed);
  _lockMark->set_active(model.Locked);
  _mViewModel = std::move(model);
}

void LevelsPanel::set_GameMode(colouring::GameMode mode) {
  _gameMode = mode;
  const std::vector<Level>& levels = ResourceManager::GetLevels(mode);
  const int completed = ResourceManager::GetCompletedLevel(mode);
  while (_tiles.size() < levels.size()) add_tile();
  for (std::size_t i = 0; i < _tiles.size(); ++i) {
    // A tile left over from a longer mode would start a level of that mode under this one's name.
    _tiles[i]->object().set_active(i < levels.size());
    if (i >= levels.size()) continue;
    const Level& level = levels[i];
    // With 4 levels completed, level 4 carries the mark, 5 is open and 6 is locked, since 4 + 1 <
    // 6.
    _tiles[i]->set_MViewModel({level, ResourceManager::IsLevelLocked(mode, level.no), completed >= level.no});
  }
}

void LevelsPanel::add_tile() {
  // Asked before the copy is made, while `_content` holds only the earlier tiles.
  const Vec2 place = next_place();
  auto& tile = _levelTileUITemplate->object().copy_into(*_content).set_position(place).get<LevelTileUI>();
  // The mode is read at the click and not stored with the tile, because the same tile later serves
  // other modes.
  tile.Clicked.subscribe(*this, [this](const LevelTileUI& clicked) {
    if (!clicked.MViewModel().Locked) GameManagerColoing::LoadGame({_gameMode, clicked.MViewModel().Level}, false);
  });
  _tiles.emplace_back(tile);
}

void MainMenu::GameModePanel::OnClickButton(int mode) {
  LevelsPanel& levels = UIManager::Instance()->LevelsPanel();
  levels.set_GameMode(kGameModes.at(mode));
  levels.Open();
}

void MainMenu::MenuPanel::home() { GamePlayPanel::home(); }

}  // namespace pyxo::colouring
