/*
 * Runs the dress-up scene: the figure appears in the makeup picked earlier, and a pressed item
 * flies to her from the finger. Dress, hair and shoes keep the old piece until the new one lands,
 * while scarf and cap drop it at once. When every category has a pick, the buttons slide in and
 * the camera zooms out, once in a visit.
 */
#include "christmas/dress_up.h"

#include "shell/game_state.h"
#include "shell/links.h"
#include "shell/routes.h"

namespace pyxo::christmas {
namespace {

constexpr Exit kExits[] = {
    {"Home", {3.98, 1.16}}, {"Replay", {3.98, -0.06}}, {"Rate", {3.98, -1.27}}, {"More", {3.98, -2.46}}};

}  // namespace

// An item button named "3" in the hair row stands for the sprite "hair-3" and the saved key
// "Hair_Container3", so a changed key prefix loses the unlocks saved under it.
std::vector<Category> Christmas_Dressup_Script::categories() {
  // In the order of `Kind`.
  return {
      {"Dress_Container", "dress-", dress_panel, dress_scroll, dress_array, dress_ad_array, dress_helper},
      {"Hair_Container", "hair-", hair_panel, hair_scroll, hair_array, hair_ad_array, hair_helper},
      {"Shoes_Container", "shoes-", shoes_panel, shoes_scroll, shoes_array, shoes_ad_array, shoes_helper},
      {"Scarf_Container", "scarf-", scarf_panel, scarf_scroll, scarf_array, scarf_ad_array, scarf_helper},
      {"Cap_Container", "cap-", cap_panel, cap_scroll, cap_array, cap_ad_array, cap_helper},
  };
}

Handlers Christmas_Dressup_Script::handlers() {
  return picker_.handlers() + Handlers{HANDLER(dress_button), HANDLER(dress_panel_work),
                                       HANDLER(hair_button),  HANDLER(hair_panel_work),
                                       HANDLER(shoes_button), HANDLER(shoes_panel_work),
                                       HANDLER(scarf_button), HANDLER(scarf_panel_work),
                                       HANDLER(cap_button),   HANDLER(cap_panel_work),
                                       HANDLER(home),         HANDLER(replay),
                                       HANDLER(more),         HANDLER(rate),
                                       HANDLER(back_btn)};
}

// The makeup scene stored sprite names, not sprites, so each is looked up again in this scene's
// lists. A name without a match leaves its object as it is.
void Christmas_Dressup_Script::on_start() {
  picker_.start();
  const auto& picks = Christmas_GameManager::Instance();
  show_named(blushon_array, picks.blushon_name, "Character_Blushon");
  show_named(eyebrow_array, picks.eyebrow_name, "Character_EyeBrow");
  show_named(eyelash_array, picks.eyelash_name, "Character_EyeLash");
  show_named(lens_array, picks.lens_name, "Character_Lens");
  show_named(eyeshade_array, picks.eyeshade_name, "Character_EyeShadow");
  show_named(lips_array, picks.lips_name, "Character_Lips");
  show_named(sticker_array, picks.sticker_name, "Character_Sticker");
  show_named(earing_array, picks.earing_name, "Character_Earings");
  show_named(necklace_array, picks.necklace_name, "Character_Necklace");
}

Object& Christmas_Dressup_Script::put_over(Kind kind, Object& holder) {
  button_sound_play();
  return picker_.fly_in(kind, holder, kLandings[kind]);
}

void Christmas_Dressup_Script::put_instead(Kind kind, Object& holder) {
  // Must come before the copy is made: the copy goes into this same container and would be
  // destroyed with the rest.
  ItemPicker::clear(kLandings[kind]);
  put_over(kind, holder);
  win_sound_play();
}

// Waits as long as the flight that fly_in started, then swaps the pieces. It holds its own handle
// because the picker's Obj_1 moves on with the next pick. `base_piece` must outlive the wait, as
// the string literals passed to it do.
Routine Christmas_Dressup_Script::settle(Handle<Object> obj, std::string_view base_piece, int order) {
  co_await seconds(kFlightSeconds);
  find(base_piece).hide();
  obj->renderer().order = order;
  // In a long frame two pieces can settle, and what the first has destroyed is still a child for the second.
  std::vector<Object*> worn = obj->parent().children();
  std::erase_if(worn, [](const Object* holder) { return holder->doomed(); });
  // Relies on older pieces coming first. With A worn and B and C settling in one frame, B's turn
  // destroys A, then C's turn skips A and destroys B, which leaves C.
  if (worn.size() > 1) worn.front()->destroy();
  win_sound_play();
}

void Christmas_Dressup_Script::on_frame() {
  if (!picker_.just_completed()) return;
  ItemPicker::slide_in(kExits);
  picker_.camera_zoom_out();
  win_sound_play();
  for (const char* burst : {"pp3", "pp2", "pp1"}) find(burst).particles().play();
}

void Christmas_Dressup_Script::home() {
  button_sound_play();
  leave_by_route("home");
}

void Christmas_Dressup_Script::replay() {
  button_sound_play();
  leave_by_route("selection");
}

void Christmas_Dressup_Script::more() {
  button_sound_play();
  open_link(Link::SecondPublisher);
}

void Christmas_Dressup_Script::rate() {
  button_sound_play();
  open_link(Link::StorePage);
}

}  // namespace pyxo::christmas
