/*
 * Holds what the puzzle's scenes have in common. stage wraps the kit's stage and adds the
 * managers, the sound service and the shared pop-up, which hang from the scene and not from its
 * interface canvas. The other functions are building blocks for panels: framed pictures, close
 * buttons, stacked cards and the settings. Pictures are found by path alone, so the number of
 * levels is however many can be loaded in an unbroken run from 1.
 */
#include "scenes/puzzle/shared.h"

#include "colouring/puzzle/level_store.h"
#include "colouring/puzzle/scene_loading.h"
#include "colouring/puzzle/settings.h"
#include "colouring/puzzle/sound.h"
#include "scenes/puzzle/puzzle_scenes.h"

namespace pyxo::scenery {
namespace puzzle {
namespace {

/// The side of the square that a picture is drawn in.
constexpr float kPictureSide = 3.52F;

/// The pop-up's first button says "No" beside a second one, and "Ok" when it stands alone.
class Answers : public Component {
 public:
  Handle<Object> first;
  Handle<Object> second;
  Handle<Object> picture;

  // Whether the second button is wanted must be settled before the pop-up is enabled, as this is
  // the only time it is looked at. Everything that differs is set in both cases, so nothing is
  // left over from the last message.
  void on_enable() override {
    const bool alone = !second->active();
    first->rename(alone ? "Ok_Button" : "No_Button");
    // Beside a second button at (1.05, -1.25) the first is mirrored to (-1.05, -1.25); alone, it
    // moves to the middle at the same height. That is why it is created without a place.
    first->set_position({alone ? 0 : -second->position().x, second->position().y});
    first->renderer().load(alone ? "Kit/Pill_Mint" : "Kit/Pill_Lilac");
    first->child("Icon").renderer().load(alone ? "Kit/Icon/Tick" : "Kit/Icon/Cross");
    first->child("Caption").get<Label>().text = alone ? "Ok" : "No";
    picture->set_scale(alone ? 1 : 1.7F).renderer().load(alone ? "Puzzle/Trophy" : "Kit/VideoBadge");
  }
};

void add_pop_up(Object& scene) {
  auto& shared = kit::controller<SharedUIManager>(scene, "SharedUIManager");
  Object& canvas = kit::canvas(shared.object(), "SharedUI", "UI", kPopUpOrder);
  const kit::Popup popup = kit::popup(canvas, "PopUpPanel", "Congratulations!", {5.2, 3.8});
  auto& panel = as_panel<PopUpPanel>(popup);
  panel._titleTxt = popup.card.first_below<Label>();
  panel._messageTxt = kit::paragraph(popup.card, "Message", "", {0, -0.36}, 4.4, 0.25).get<Label>();

  auto& answers = popup.root.add<Answers>();
  answers.picture = kit::image(popup.card, "Picture", "", {0, 0.72});
  answers.first = kit::pill_button(popup.card, "No_Button", "Cross", "No", Hue::Lilac, {}, 1.8, {});
  answers.second = kit::pill_button(popup.card, "Yes_Button", "Video", "Yes", Hue::Mint, {1.05, -1.25}, 1.8, {});
  panel._buttons = {answers.first->get<Button>(), answers.second->get<Button>()};
  // The pop-up has its own canvas, out of reach of the call that a scene makes for its interface,
  // so its buttons are dealt with here.
  click_through_service(popup.card);
  shared._popUpPanel = panel;
}

void add_sound_service(Object& scene) {
  Object& music = kit::looping_sound(scene, "PlaySound", "");
  music.sound().volume = 0.45;
  auto& service = music.add<PlaySound>();
  service.bgGameplay = "music/puzzle";
  service.uiClickClip = "kit/click";
  service.gamePlaySound = kit::sound(music, "GamePlaySound", "").sound();
  service.gamePlaySoundLoop = kit::looping_sound(music, "GamePlaySoundLoop", "").sound();
  kit::controller<AudioManager>(scene, "AudioManager");
}

// Only the screen is inactive, not its canvas. The controller sits on the screen itself, and the
// canvas's order puts it over the shared pop-up.
LoadingScreenController& loading_screen(Object& parent) {
  Object& canvas = kit::canvas(parent, "LoadingCanvas", "UI", kLoadingOrder);
  Object& screen = kit::panel(canvas, "LoadingScreen", {}, kit::kStageSize, "Puzzle/Hall").set_active(false);
  // It covers the stage all at once: its backdrop decodes from the start, not in the frame that shows it.
  screen.renderer().prepare();
  // The medium rectangle takes the middle of the top, down to y 0.9.
  framed_picture(screen, "Left", 5, {-3.65, 1}, 2.05).set_rotation(5);
  framed_picture(screen, "Right", 6, {3.65, 1}, 2.05).set_rotation(-5);
  kit::image(screen, "Bottles", "Puzzle/StillLife", {0, -1.85});
  kit::title(screen, "Words", "Loading...", {0, 0.52}, 0.42);
  auto& controller = screen.add<LoadingScreenController>();
  controller.fillImg = kit::fill_bar(screen, "Progress", {0, -2.5}, 5).child("Fill").get<Image>();
  return controller;
}

}  // namespace

kit::Stage stage(Object& scene, std::string_view backdrop) {
  const kit::Stage made = kit::stage(scene, backdrop);
  made.camera.add<PuzzleScene>();
  puzzle_managers(scene);
  add_sound_service(scene);
  add_pop_up(scene);
  return made;
}

// Level 3 with "Lines" gives "Puzzle/Picture3/Lines". Levels count from 1, but colour ids from 0.
std::string picture_path(int level, std::string_view part) { return fmt::format("Puzzle/Picture{}/{}", level, part); }

std::vector<int> picture_colours() {
  std::vector<int> colours;
  // The first level without a "Lines" sprite ends the list, so a gap in the numbering hides all
  // the levels after it. The count for level n is at index n - 1.
  for (int level = 1; try_load_sprite(picture_path(level, "Lines")); ++level) {
    const auto region = [level](int number) { return picture_path(level, std::to_string(number)); };
    colours.push_back(static_cast<int>(kit::numbered_sprites(region, 0).size()));
  }
  return colours;
}

Object& framed_picture(Object& parent, std::string name, int level, Vec2 at, float side) {
  Object& frame = kit::image(parent, std::move(name), "Puzzle/Frame", at, Vec2(side));
  // The picture is scaled to leave 0.18 of frame on each side, whatever the size. For a side of
  // 3.55 the scale is 3.19 / 3.52, or about 0.91. The side has to be more than 0.36.
  kit::image(frame, "Picture", picture_path(level, "Reference"), {0, 0.02}).set_scale((side - 0.36F) / kPictureSide);
  return frame;
}

// Covers only the buttons that exist now, so it is called after the panels are built. Call it once
// for each button, because every pass subscribes the click again.
void click_through_service(Object& top) {
  for (Button* button : top.all_below<Button>()) {
    button->sound.clear();
    // It comes after the handler, and a sound that the handler has started is not interrupted.
    button->clicked.subscribe(PlaySound::click);
  }
}

void stack(ShowHidable& upper, ShowHidable& lower) {
  upper.object().hide();
  // Only the lower panel's card is switched, so the rest of that panel stays as it is. The lower
  // panel needs its animator, which as_panel sets, and has to live as long as this handler can be
  // called.
  upper.ShowStateChanged.subscribe(lower, [&lower](ShowHidable&, bool up) { lower.anim->card->set_active(!up); });
}

Button& close_button(Object& card, Action action) {
  // The cross is centred 0.14 in from the upper right corner: on a card whose bounds end at (2.5,
  // 2) it is at (2.36, 1.86).
  const Vec2 corner = card.get<Image>().bounds().max - 0.14F;
  return kit::round_button(card, "Close", "Cross", Hue::Lilac, corner, std::move(action)).get<Button>();
}

ShowHidable& settings_panel(Object& ui) {
  const kit::Popup popup = kit::popup(ui, "SettingsPanel", "Settings", {5, 4});
  auto& panel = as_panel<ShowHidable>(popup);
  auto& setting = popup.root.add<Setting>();
  close_button(popup.card, call(panel, "Exit"));

  int count = 0;
  const auto add_control = [&](const std::string& name, const char* icon, Hue hue, const char* handler) -> Object& {
    // Controls fill rows of three in the order they are added. The fifth has remainder 1 and
    // quotient 1, so it lands at (0, -0.7). A third row would be centred at y -2.25, too low for a
    // card 4 high.
    const std::div_t place = std::div(count++, 3);
    const Vec2 at{(place.rem - 1) * 1.45, 0.85 - 1.55 * place.quot};
    kit::label(popup.card, name + "_Caption", name, at - Vec2(0, 0.7), 0.22);
    return kit::round_button(popup.card, name + "_Button", icon, hue, at, call(setting, handler)).set_scale(1.2);
  };
  const auto add_switch = [&](const char* name, const char* handler) -> Object& {
    // The one name serves as caption, as icon and in the names of the objects. What is returned is
    // the mark laid on the button, not the button, and that is what the setting keeps.
    return kit::image(add_control(name, name, Hue::Mint, handler), fmt::format("{}_Off", name), "Puzzle/Off");
  };
  setting.offMusicButton = add_switch("Music", "MusicControl");
  setting.offSoundButton = add_switch("Sound", "SoundControl");
  setting.offVibrationButton = add_switch("Vibration", "VibrationiControl");
  add_control("Rate", "Star", Hue::Gold, "RateUs");
  add_control("Privacy", "Shield", Hue::Sky, "PrivacyPolicy");
  add_control("More", "Games", Hue::Berry, "MoreGames");
  return panel;
}

}  // namespace puzzle

void puzzle_managers(Object& scene) {
  using namespace puzzle;
  auto& store = kit::controller<ResourceManager>(scene, "ResourceManager");
  store._modeLvlAssets = {"levels/easy.json", "levels/normal.json", "levels/hard.json"};
  store._pictureColours = picture_colours();
  kit::controller<GameManagerColoing>(scene, "GameManagerColoing");
  auto& loader = kit::controller<LoadSceneManager>(scene, "LoadSceneManager");
  // The loading screen is a child of the loader's object, so it lasts as long as the loader and
  // can stay up while one scene gives way to the next.
  loader.loadingScreenController = loading_screen(loader.object());
}

}  // namespace pyxo::scenery
