/*
 * Runs the close-up makeup scene. Opening a panel also moves the star particles to where that
 * makeup goes; pressing an item then shows it, marks its category as picked, stores the sprite's
 * name in the shared game manager and sets off the stars. Makeup is painted on objects that the
 * face already has, while earrings and necklace are copies that fly into a container. Once each
 * category has a pick, the way out slides in.
 */
#include "christmas/makeup.h"

#include "shell/game_state.h"
#include "shell/routes.h"

namespace pyxo::christmas {
namespace {

using State = Christmas_GameManager;

/// Where a pick is kept, and where it sparkles.
struct Finish {
  // A pointer to member, so that one function can store a pick of any kind in its own field.
  std::string State::*pick;
  Vec2 star1;
  // Empty for what sits in the middle, such as lips and necklace, which gets one burst instead of
  // two.
  std::optional<Vec2> star2{};
};

/// In the order of `Kind`.
constexpr Finish kFinishes[] = {
    {&State::blushon_name, {1.31, -0.12}, Vec2(3.09, -0.11)},
    {&State::earing_name, {0.8, -0.21}, Vec2(3.6, -0.16)},
    {&State::eyebrow_name, {1.39, 1.13}, Vec2(2.87, 1.16)},
    {&State::lens_name, {1.41, 0.68}, Vec2(2.92, 0.7)},
    {&State::eyeshade_name, {1.39, 0.87}, Vec2(2.87, 0.88)},
    {&State::lips_name, {2.17, -0.59}},
    {&State::lips_name, {2.17, -0.59}},
    {&State::necklace_name, {2.17, -1.87}},
    {&State::sticker_name, {2.17, 0.2}},
    {&State::eyelash_name, {1.39, 0.87}, Vec2(2.87, 0.88)},
};

constexpr Exit kExits[] = {{"Home", {4.13, 0}}, {"Next", {4.13, 1.04}}};

// Plays the stars where they stand, so aim_stars must have placed them for this kind before.
void finish_pick(const Finish& finish, const std::string& sprite_name) {
  State::Instance().*finish.pick = sprite_name;
  win_sound_play();
  find("Star_Particle1").particles().play();
  if (finish.star2) find("Star_Particle2").particles().play();
}

}  // namespace

// The row number is the `Kind`, here and in kFinishes, so a new kind needs a row at the same place
// in both. GlitterLips is 6 and finds its prefixes and its finish in the seventh row of each.
std::vector<Category> Christmas_Makeup_Script::categories() {
  // In the order of `Kind`. Either kind of lipstick will do, so the two share a flag.
  return {
      {"Blushon_Container", "blush-on-", blushon_panel, blushon_scroll, blushon_array, blushon_ad_array,
       blushon_helper},
      {"Earing_Container", "earing-", earing_panel, earing_scroll, earing_array, earing_ad_array, earing_helper},
      {"EyeBrow_Container", "eye-brow-", eyebrow_panel, eyebrow_scroll, eyebrow_array, eyebrow_ad_array,
       eyebrow_helper},
      {"Lens_Container", "eye-lens-", lens_panel, lens_scroll, lens_array, lens_ad_array, lens_helper},
      {"EyeShadow_Container", "Eye-Shadow-", eyeshade_panel, eyeshade_scroll, eyeshade_array, eyeshade_ad_array,
       eyeshade_helper},
      {"Lips_Container", "lips-", lips_panel, lips_scroll, lips_array, lips_ad_array, lips_helper},
      {"Glitter_Lips_Container", "lips-glitter-", glitter_lips_panel, glitter_lips_scroll, glitter_lips_array,
       glitter_ad_array, lips_helper},
      {"Necklace_Container", "necklace-", necklace_panel, necklace_scroll, necklace_array, necklace_ad_array,
       necklace_helper},
      {"Sticker_Container", "sticker-", sticker_panel, sticker_scroll, sticker_array, sticker_ad_array, sticker_helper},
      {"EyeLash_Container", "eye-lashes-", eyelash_panel, eyelash_scroll, eyelash_array, eyelash_ad_array,
       eyelash_helper},
  };
}

Handlers Christmas_Makeup_Script::handlers() {
  return picker_.handlers() + Handlers{HANDLER(blushon_button),
                                       HANDLER(blushon_panel_work),
                                       HANDLER(earing_button),
                                       HANDLER(earing_panel_work),
                                       HANDLER(eyebrow_button),
                                       HANDLER(eyebrow_panel_work),
                                       HANDLER(lens_button),
                                       HANDLER(lens_panel_work),
                                       HANDLER(eyeshadow_button),
                                       HANDLER(eyeshadow_panel_work),
                                       HANDLER(lips_button),
                                       HANDLER(lips_panel_work),
                                       HANDLER(glitter_lips_button),
                                       HANDLER(glitter_lips_panel_work),
                                       HANDLER(necklace_button),
                                       HANDLER(necklace_panel_work),
                                       HANDLER(sticker_button),
                                       HANDLER(sticker_panel_work),
                                       HANDLER(eyelash_button),
                                       HANDLER(eyelash_panel_work),
                                       HANDLER(home_btn),
                                       HANDLER(next_btn),
                                       HANDLER(back_btn)};
}

void Christmas_Makeup_Script::aim_stars(Kind kind) {
  const Finish& finish = kFinishes[kind];
  find("Star_Particle1").set_position(finish.star1);
  // Without a second place the second star stays where it was, and finish_pick does not play it.
  if (finish.star2) find("Star_Particle2").set_position(*finish.star2);
}

void Christmas_Makeup_Script::open(Kind kind) {
  picker_.open_panel(kind);
  aim_stars(kind);
}

// Item "4" of the blush panel gives "blush-on-4": that sprite goes on Character_Blushon, the blush
// flag is set and blushon_name becomes "blush-on-4". Without such a sprite it returns early, so
// the flag stays as it was and no name is stored.
void Christmas_Makeup_Script::paint(Kind kind, std::string_view renderer) {
  button_sound_play();
  const std::string sprite_name = picker_.pressed_item(kind);
  if (!show_named(category(kind).sprites, sprite_name, renderer)) return;
  category(kind).picked = true;
  finish_pick(kFinishes[kind], sprite_name);
}

void Christmas_Makeup_Script::hang(Kind kind, Object& holder, const Landing& landing) {
  button_sound_play();
  // Before fly_in, which puts the new copy into the container that is emptied here.
  ItemPicker::clear(landing);
  // fly_in sets the picked flag itself, so only the name is left to store; it is read back from
  // the copy's renderer.
  finish_pick(kFinishes[kind], picker_.fly_in(kind, holder, landing).renderer().sprite_name());
}

void Christmas_Makeup_Script::on_frame() {
  if (!picker_.just_completed()) return;
  ItemPicker::slide_in(kExits);
  win_sound_play();
  picker_.camera_zoom_out();
  for (const char* burst : {"pp3", "pp1", "pp2"}) find(burst).particles().play();
}

void Christmas_Makeup_Script::home_btn() {
  button_sound_play();
  load_scene(scene_index::kMainMenu);
}

// The picks stay in the game manager, where the dress-up's on_start reads them.
void Christmas_Makeup_Script::next_btn() {
  button_sound_play();
  leave_by_route("dressup");
}

}  // namespace pyxo::christmas
