/*
 * Holds the steps that the salon's studios share: sliding the panels, opening tabs, reading the
 * pressed item, popping hearts and staging the finale. `begin_finale` sets `in_finale_`, after
 * which `take_pressed_item` gives nothing.
 */
#include "salon/studio.h"

#include "shell/routes.h"
#include "workshop/tap_button.h"

namespace pyxo::salon {
namespace {

// Reloads the whole row, so the earlier choice needs no remembering.
void mark_among_siblings(Object& button, std::string_view plain, std::string_view chosen) {
  for (Object* sibling : button.parent().children()) sibling->renderer().load(sibling == &button ? chosen : plain);
}

}  // namespace

void Studio::slide_panels_in(const Slides& slides) const {
  play_sound("PanelsInSouns");
  SideMainPanel->move_to(slides.side_panel.shown, 0.4).ease(Ease::InOutBounce);
  HeartPanel->move_to(slides.hearts.shown, 0.4).ease(Ease::InOutBounce);
}

// Pressing "Lipstick_Panel_Button" opens "Lipstick_Panel" and folds the rest. If no panel matches,
// all are folded and nothing is returned.
std::optional<std::size_t> Studio::open_pressed_tab(double seconds, Ease ease) const {
  Object& tab = selected_object();
  play_sound("MainPanel_Sound");
  mark_among_siblings(tab, "Icon_Square", "Icon_SquareSelected");
  std::optional<std::size_t> opened;
  for (std::size_t i = 0; i < MainPanel_Array.size(); ++i) {
    Object& panel = *MainPanel_Array[i];
    const bool chosen = panel.name() + "_Button" == tab.name();
    panel.set_active(chosen).scale_to(chosen ? 1 : kFoldedScale, seconds).ease(ease);
    if (chosen) opened = i;
  }
  return opened;
}

std::optional<std::string> Studio::take_pressed_item(std::string_view sound) const {
  if (in_finale_) return std::nullopt;
  Object& button = selected_object();
  play_sound(sound);
  mark_among_siblings(button, "Icon_Circle", "Icon_CircleSelected");
  // The item's name is that of the icon's sprite, which is how `kClearItem` is recognised.
  return button.child(0).renderer().sprite_name();
}

// With the first heart at 1 and the second at 0, a search for 0 gives the second. The third is
// returned untested.
Object& Studio::heart_at(float scale) const {
  for (const int i : {0, 1}) {
    if (same(HeartPanel->child(i).scale(), {scale, scale, 0})) return HeartPanel->child(i);
  }
  return HeartPanel->child(2);
}

Object& Studio::pop_heart() const {
  Object& heart = heart_at(0);
  heart.scale_to(kPoppedHeart, 0.58).ease(Ease::OutBounce);
  return heart;
}

// Call it after the growth of `pop_heart` is over. A settled heart rests at 1, so the next search
// for 0 passes it by.
void Studio::settle_heart(Object& heart) { heart.scale_to(1, 0.5).ease(Ease::InBounce); }

bool Studio::begin_finale(const Slides& slides) {
  // The flag is set only when somebody is chosen, and a second call finds it set and returns
  // false.
  if (!chosen_character() || std::exchange(in_finale_, true)) return false;
  play_sound("BtnSound");
  // The photo's backdrop is as large as the stage: it decodes while the magic plays, not in the frame it shows.
  DimScreen->renderer().prepare();
  FrameBtn->set_active(false);
  SideMainPanel->move_to(slides.side_panel.hidden, 0.5).ease(Ease::OutBack);
  HeartPanel->move_to(slides.hearts.hidden, 0.5).ease(Ease::OutBack);
  return true;
}

Routine Studio::cast_magic() const {
  // The sound plays once a round, even when two children burst together.
  const auto burst = [this](auto... children) {
    play_sound("MagicSound");
    (Particle->child(children).particles().play(), ...);
  };
  co_await seconds(0.2);
  burst(0);
  co_await seconds(1.4);
  burst(1, 2);
  co_await seconds(1.6);
  burst(3);
  co_await seconds(1.4);
  burst(4);
  co_await seconds(2.03);
}

void Studio::pop_cartoon_frame(float scale) const {
  play_sound("CartoonSound");
  CartoonFrame->set_active(true).scale_to(scale, 0.3).ease(Ease::OutBounce);
}

void Studio::dismiss_next_button() const {
  play_sound("BtnSound");
  // The button is hidden and its `TapButton` switched off, so it can't be pressed again during the
  // wait that follows.
  NextBtn->set_active(false).get<workshop::TapButton>().set_enabled(false);
}

Routine Studio::MainMenu_fun() {
  co_await seconds(0.2);
  leave_by_route("home");
}

}  // namespace pyxo::salon
