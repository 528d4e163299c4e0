/*
 * Builds the interface that lies over a puzzle level, with the components that keep it in step
 * with play. level_panels makes the gameplay controls first, because the win panel's home button
 * calls into them, then the hint card, the pause panel with its settings, and the win panel. The
 * pause panel is wired to its button afterwards, by the button's name. Praise fills in the win
 * panel when that is enabled, while GuidingHand reads the level manager on each frame. Click
 * sounds come last, once the buttons exist.
 */
#include "scenes/puzzle/level_panels.h"

#include "colouring/puzzle/game_panels.h"
#include "colouring/puzzle/level_manager.h"
#include "colouring/puzzle/popup_animation.h"
#include "colouring/puzzle/sound.h"
#include "colouring/puzzle/value_functions.h"
#include "scenes/puzzle/bottle.h"

namespace pyxo::scenery::puzzle {
namespace {

/// Dresses the level-complete panel when it opens: the picture, a word of praise, and three stars in turn.
class Praise : public Component {
 public:
  Handle<Object> picture;
  // It carries the sound source as well as the stars. Each of its children needs a child named
  // "Gold", since award goes through them all.
  Handle<Object> stars;

  void on_enable() override {
    auto& panel = object().get<LevelCompletePanel>();
    panel._toastTxt->text = LinqExtensions::GetRandom(panel._toasts);
    picture->renderer().load(picture_path(LevelManager::Instance()->levelNum, "Reference"));
    run(award(panel.stars));
  }

 private:
  // The sound is taken by value, so that the routine has its own copy after it suspends. The stars
  // turn gold 0.35, 0.7 and 1.05 seconds in; each grows for 0.3 seconds and so is full before the
  // next one starts.
  Routine award(std::string sound) const {
    for (int i = 0; i < stars->child_count(); ++i) {
      co_await seconds(0.35);
      stars->child(i).child("Gold").scale_to(1, 0.3).ease(Ease::OutBack);
      PlaySound::PlaySfx(stars->sound(), sound, true);
    }
  }
};

/// The tutorial for those who cannot read yet: it shows the first pour, and the way from a can to the picture.
class GuidingHand : public Component {
 public:
  void on_frame() override {
    const LevelManager& level = *LevelManager::Instance();
    // Once set, this stays set, so the hand doesn't return to the bottles after the first pour. An
    // empty list of bottles counts as poured too, which keeps front() and back() below from being
    // called on an empty vector.
    poured_ = poured_ || level.IsTransfer || level._holders.empty();
    const std::vector<Drag*> cans = live_components<Drag>();
    const auto beat = static_cast<float>(std::fmod(game_clock().time, 1.6) / 1.6);
    // The hand has to go on getting frames while it is hidden, because this same line brings it
    // back when the pointer is let go.
    object().set_shown(!input().pointer().held && (!cans.empty() || !poured_));
    if (!cans.empty()) {
      // The hand rests at both ends of its way: up to a beat of 1/6 this is 0, at the can, and
      // from 5/6 on it is 1, at the picture. Half-way through the 1.6 seconds it is 0.5.
      const float way = eased(Ease::InOutSine, std::clamp(1.5F * beat - 0.25F, 0.F, 1.F));
      object().set_world_position(
          glm::mix(middle_of(cans.front()->object()), level.pic->object().world_position(), way));
    } else if (!poured_) {
      // With no bottle pending the hand points at the first one, to pick it up; with one pending
      // it points at the last, to pour into.
      const bool lifted = std::ranges::any_of(level._holders, [](const auto& bottle) { return bottle->IsPending; });
      object().set_world_position(middle_of((lifted ? level._holders.back() : level._holders.front())->object()));
    }
    // 720 degrees make two whole pulses in a beat, between 0.74 and 0.86, so the size doesn't jump
    // when the beat starts again.
    object().set_scale(0.8F + 0.06F * std::cos(glm::radians(720 * beat)));
  }

 private:
  static Vec3 middle_of(const Object& bottle) { return bottle.to_world({0.2, 1.5}); }

  bool poured_ = false;
};

/// The kit's confetti starts from the corners of the usual stage, wherever the camera's are.
class FromTheCorners : public Component {
 public:
  // With a camera half as tall again as the usual one, the scale is 1.5, which moves the starting
  // points out to that camera's corners.
  void on_create() override { object().set_scale(main_camera().half_height / Camera::kUsualHalfHeight); }
};

GamePlayPanel& game_play_panel(Object& ui) {
  Object& root = ui.add_child("GamePlayPanel");
  auto& panel = root.add<GamePlayPanel>();
  const auto control = [&](const char* name, const char* icon, Hue hue, float x, const char* handler) -> Object& {
    return kit::round_button(root, name, icon, hue, {x, kit::kTopLeft.y}, call(panel, handler));
  };
  // No move is ever recorded, so an undo button would be a control that does nothing; the panel has none.
  control("Home_Button", "Home", Hue::Berry, -4.8, "home");
  control("Menu_Button", "Pause", Hue::Lilac, -3.96, "OnClickMenu");
  control("Restart_Button", "Restart", Hue::Sky, 3.02, "OnClickRestart");
  control("Skip_Button", "Skip", Hue::Mint, 3.89, "OnClickSkip");
  Object& hint = control("Hint_Button", "Hint", Hue::Gold, 4.76, "OnClickHint");
  panel.hintTxt =
      kit::title(kit::image(hint, "Badge", "Puzzle/Badge", {0.3, -0.26}), "Hints", "", {}, 0.22).get<Label>();
  panel.hintTxt->fit_width = 0.28;

  Object& plate = kit::image(root, "LevelPlate", "Kit/Bar", {-2.75, 2.5}, Vec2(1.48, 0.5));
  panel._lvlTxt = kit::label(plate, "Level", "", {-0.03, 0.005}, 0.26).get<Label>();
  panel._lvlTxt->fit_width = 1.26;
  const char* advice =
      "Tap a bottle, then another, to pour like onto like.\nA bottle of one colour sprays the picture!";
  Object& tutorial = kit::label(root, "Tutorial", advice, {-2, -2.68}, 0.2);
  panel.txtTutorial = tutorial.get<Label>();
  kit::image(tutorial, "Hand", "Kit/Hand").set_rotation(20).add<GuidingHand>();
  return panel;
}

void add_reference_panel(Object& ui, GameController& pictures) {
  Object& veil = kit::dimmer(ui, "ReferencePanelBG").set_active(false);
  Object& root = ui.add_child("ReferencePanel").set_active(false);
  Object& card = kit::card(root, "Card", "Hint", {4.7, 4.9});
  close_button(card, call(pictures, "CloseReferencePanel"));
  // Picture n goes to index n - 1 in refPics, the same index as in drawPics, so the two lists have
  // to stay in the same order.
  for (int level = 1; level <= std::ssize(pictures.drawPics); ++level) {
    pictures.refPics.emplace_back(
        framed_picture(card, fmt::format("RefPic{}", level), level, {0, -0.15}, 4).set_active(false));
  }
  auto& animation = root.add<PopupAnimation>();
  // The animation fades its background to black, so that is the card's shadow and not the coloured veil.
  animation.background = kit::image(veil, "Shadow", "Kit/Panel", {0.06, -0.4}, Vec2(4.5, 4.65)).get<Image>();
  animation.background->color.a = 0;
  animation.backgroundEndAlpha = 0.2;
  animation.content = card;
  animation.endScale = 0.95;
  pictures.referencePanel = root;
  pictures.referencePanelBG = veil;
  pictures.referenePanelAppear = "kit/magic";
}

PausePanel& pause_panel(Object& ui) {
  const kit::Popup popup = kit::popup(ui, "PausePanel", "Paused", {4, 3.7});
  auto& panel = as_panel<PausePanel>(popup);
  // The cross and the "Play on" button share this list, so both leave the pause in the same way.
  // It replaces the empty action that each was made with.
  const std::vector<Action> close{call(panel, "OnClickCloseButton"), call(panel, "Exit")};
  close_button(popup.card, {}).actions = close;
  kit::pill_button(popup.card, "Resume_Button", "Play", "Play on", Hue::Mint, {0, 0.75}, 2.7, {})
      .get<Button>()
      .actions = close;
  kit::pill_button(popup.card, "Levels_Button", "Games", "Levels", Hue::Sky, {0, -0.15}, 2.7,
                   call(panel, "OnClickMenuButton"));
  ShowHidable& settings = settings_panel(ui);
  stack(settings, panel);
  kit::pill_button(popup.card, "Settings_Button", "Gear", "Settings", Hue::Lilac, {0, -1.05}, 2.7,
                   call(settings, "Open"));
  return panel;
}

LevelCompletePanel& level_complete_panel(Object& ui, GamePlayPanel& controls) {
  const kit::Popup popup = kit::popup(ui, "LevelCompletePanel", "Level 00", {7.2, 4.5});
  Object& card = popup.card;
  auto& panel = as_panel<LevelCompletePanel>(popup);
  // Taken before the panel adds labels of its own, so that the first one found is the pop-up's
  // title.
  panel._levelTxt = card.first_below<Label>();
  panel._toastTxt = kit::label(card, "Toast", "", {1.8, 0.22}, 0.38).get<Label>();
  panel._toasts = {"Beautiful!", "Well done!", "So pretty!", "Wonderful!", "What an artist!"};
  panel.stars = "puzzle/star";

  auto& praise = popup.root.add<Praise>();
  // framed_picture returns the frame, whose first child is the picture. Level 1 only holds the
  // place until Praise loads the level that was played.
  praise.picture = framed_picture(card, "Frame", 1, {-1.55, -0.14}, 3.55).set_rotation(2).child(0);
  praise.stars = kit::sound(card, "Stars", "").set_position({1.8, 1.02});
  for (const float side : {-1.F, 0.F, 1.F}) {
    // The outer stars stand at x -0.9 and 0.9, turned 12 degrees outwards, and the middle one is
    // 0.18 higher. Each gold star starts at scale 0, so the empty one shows until award reaches
    // it.
    Object& star = kit::image(*praise.stars, "Star", "Kit/StarEmpty", {side * 0.9F, side == 0 ? 0.18 : 0});
    kit::image(star.set_rotation(-12 * side), "Gold", "Kit/Star").set_scale(0);
  }
  kit::breathe(kit::button(card, "Continue_Button", "Kit/Next", {1.8, -1}, call(panel, "OnClickContinue")));
  kit::round_button(card, "Replay_Button", "Restart", Hue::Sky, {0.72, -1.42}, call(panel, "OnClickMainMenu"));
  kit::round_button(card, "Leave_Button", "Home", Hue::Berry, {2.88, -1.42}, call(controls, "home"));
  return panel;
}

Object& win_effect(Object& templates) {
  Object& effect = templates.add_child("WinEffect");
  effect.add<FromTheCorners>();
  kit::confetti(effect);
  for (ParticleSystem* particles : effect.all_below<ParticleSystem>()) {
    sized_for_stage(particles->object());
    particles->play_on_start = true;
    particles->set_layer("UI");
    // This places the confetti over the level's own canvas but under the shared pop-up and the
    // loading screen.
    particles->order = kConfettiOrder;
  }
  return effect;
}

}  // namespace

void level_panels(Object& scene, Object& ui, Object& templates, GameController& pictures) {
  GamePlayPanel& controls = game_play_panel(ui);
  add_reference_panel(ui, pictures);
  controls.object().child("Menu_Button").get<Button>().actions.push_back(call(pause_panel(ui), "Open"));
  auto& manager = kit::controller<colouring::Game::UIManager>(scene, "UIManager");
  manager._levelCompletePanel = level_complete_panel(ui, controls);
  manager._winEffect = win_effect(templates);
  // This has to stay last, because it reaches only the buttons that are already below the
  // interface.
  click_through_service(ui);
}

}  // namespace pyxo::scenery::puzzle
