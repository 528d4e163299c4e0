/*
 * Builds the puzzle's menu: the hall with its play button, the choice of mode, and the list of
 * levels. The levels panel is stacked on the mode panel, whose card gives way while the levels are
 * open. Level tiles are made from a template outside the interface, so they are given their click
 * sounds by TileLook and not by click_through_service. ModeHeading and TileLook take what they
 * show from the panel and from the tile's model.
 */
#include "colouring/puzzle/menu_panels.h"
#include "colouring/puzzle/sound.h"
#include "scenes/puzzle/puzzle_scenes.h"
#include "scenes/puzzle/shared.h"

namespace pyxo::scenery {
namespace puzzle {
namespace {

/// Shows the picture of a level that is done. Only those on show are ever decoded. Of the faces that a tile stacks
/// up, only the top one is drawn: they share one outline, so it covers the others whole.
class TileLook : public Component {
 public:
  Handle<Object> picture;

  // A finished level draws neither lower face, as its mark covers them. Otherwise the open face is
  // drawn, and the locked one only while the open face's alpha is below 1 and lets it show
  // through.
  void on_frame() override {
    const auto& tile = object().get<LevelTileUI>();
    const bool done = tile._completeMark->active();
    tile._fillImg->set_enabled(!done);
    object().renderer().set_enabled(!done && tile._fillImg->color.a < 1);
  }

  // The tile needs its view model by now, because the level's number gives both the object's name
  // and the path of the icon.
  void on_start() override {
    auto& tile = object().get<LevelTileUI>();
    const int level = tile.MViewModel().Level.no;
    object().rename(fmt::format("Level{}", level));
    picture->renderer().load(picture_path(level, "Icon"));
    tile.Clicked.subscribe([](const LevelTileUI& clicked) {
      clicked.MViewModel().Locked ? PlaySound::play("kit/nope") : PlaySound::click();
    });
  }
};

/// Puts the chosen mode on the levels' ribbon.
class ModeHeading : public Component {
 public:
  // The text is read anew each time the label is enabled, so the panel must know its mode before
  // it is shown.
  void on_enable() override { object().get<Label>().text = name_of(object().nearest_above<LevelsPanel>()->GameMode()); }
};

LevelTileUI& tile_template(Object& templates) {
  Object& root = kit::image(templates, "LevelTile", "Puzzle/LevelLocked");
  auto& tile = root.add<LevelTileUI>();
  // The button's own sound is cleared because TileLook picks one for each click, by whether the
  // level is locked.
  kit::make_button(root, call(tile, "OnPointerClick")).sound.clear();
  tile._fillImg = kit::image(root, "Fill", "Puzzle/LevelOpen").get<Image>();
  tile._completeMark = kit::image(root, "CompleteMark", "Puzzle/LevelDone");
  // The picture hangs from the complete mark, so it shows only along with it. Its sprite stays
  // empty in the template, since the level isn't known yet.
  root.add<TileLook>().picture = kit::image(*tile._completeMark, "Picture", "", {0, 0.125});
  tile._lockMark = kit::image(root, "LockMark", "Kit/Padlock", {0, 0.14}).set_scale(0.72);
  tile._txt = kit::title(root, "Number", "", {0, -0.43}, 0.25).get<Label>();
  return tile;
}

LevelsPanel& levels_panel(Object& ui, Object& templates) {
  const kit::Popup popup = kit::popup(ui, "LevelsPanel", "Levels", {9.8, 4.95});
  auto& panel = as_panel<LevelsPanel>(popup);
  popup.card.first_below<Label>().object().add<ModeHeading>();
  ScrollView& list = kit::scroll_list(popup.card, "List", {0, -0.13}, {9.3, 4.22}, ScrollView::Axis::Vertical, 0);
  // Seven columns of 1.28 take 8.96 of the list's width of 9.3. A wider cell or another column
  // needs a wider list.
  const kit::ItemPanel grid{popup.card, list, {.columns = 7, .cell = {1.28, 1.36}}};
  panel._content = list.content;
  // The grid is a local, so the lambda keeps a copy; a reference would dangle once this function
  // returns.
  panel.next_place = [grid] { return grid.next_place(); };
  panel._levelTileUITemplate = tile_template(templates);
  close_button(popup.card, call(panel, "Exit"));
  return panel;
}

MainMenu::GameModePanel& game_mode_panel(Object& ui) {
  const kit::Popup popup = kit::popup(ui, "GameModePanel", "How tricky?", {8.2, 4.2});
  auto& panel = as_panel<MainMenu::GameModePanel>(popup);
  for (const GameMode mode : kGameModes) {
    // The mode's number sets the tile's place, the handler's argument and the count of stars. Mode
    // 0 stands at x -2.5 with one star, and mode 2 at 2.5 with three.
    const int index = static_cast<int>(mode);
    const std::string name(name_of(mode));
    Object& tile = kit::button(popup.card, name + "_Button", "Puzzle/Mode_" + name, {(index - 1) * 2.5, -0.12},
                               call(panel, "OnClickButton", index));
    tile.get<Button>().swell = 1.04;
    kit::title(tile, "Caption", name, {0, -1.06}, 0.34);
    // Dividing by 2.0 keeps the halves, so the row stays centred: two stars stand at -0.23 and
    // 0.23, where whole-number division would put them at 0 and 0.46.
    for (int star = 0; star <= index; ++star) {
      kit::image(tile, "Star", "Kit/Star", {(star - index / 2.0) * 0.46, 1.32}).set_scale(0.58);
    }
  }
  close_button(popup.card, call(panel, "Exit"));
  return panel;
}

}  // namespace
}  // namespace puzzle

void puzzle_menu(Object& scene) {
  using namespace puzzle;
  Object& ui = stage(scene, "Puzzle/Hall").ui;
  kit::twinkles(scene, "Twinkles", {0, 0.8}, {10, 4});
  kit::float_gently(kit::image(ui, "Logo", "Puzzle/Logo", {0, 1.55}));
  framed_picture(ui, "Left", 11, {-4.2, 0.6}, 1.7).set_rotation(6);
  framed_picture(ui, "Right", 16, {4.2, 0.6}, 1.7).set_rotation(-6);
  kit::image(ui, "LeftBottles", "Puzzle/LeftBottles", {-2.2, -2.25});
  kit::image(ui, "RightBottles", "Puzzle/RightBottles", {2.2, -2.25});

  auto& menu = kit::controller<MainMenu::MenuPanel>(ui, "MenuPanel");
  kit::breathe(kit::button(menu.object(), "Play_Button", "Shell/Play", {0, -0.75}, call(menu, "OnClickPlay")));
  kit::round_button(menu.object(), "Home_Button", "Home", Hue::Berry, kit::kTopLeft, call(menu, "home"));
  kit::round_button(menu.object(), "Settings_Button", "Gear", Hue::Lilac, kit::kTopRight,
                    call(settings_panel(ui), "Open"));

  auto& manager = kit::controller<MainMenu::UIManager>(scene, "UIManager");
  manager._gameModePanel = game_mode_panel(ui);
  manager._levelsPanel = levels_panel(ui, kit::templates(scene));
  // The levels panel is made after the mode panel, so that it lies over the one whose card it
  // replaces.
  stack(*manager._levelsPanel, *manager._gameModePanel);
  click_through_service(ui);
}

}  // namespace pyxo::scenery
