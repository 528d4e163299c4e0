/*
 * Does the work that both halves of the makeover share: it opens panels, unlocks items, flies
 * picks into place and detects the end. Its categories refer to the controller's fields, so a pick
 * sets the controller's own flag. A controller calls start first, picks are marked by fly_in or by
 * the controller, and just_completed is polled each frame.
 */
#include "christmas/item_picker.h"

#include "shell/ads_controller.h"
#include "shell/auto_scroll.h"
#include "shell/music.h"

namespace pyxo::christmas {
namespace {

// Looks for the sprite before it touches the object, so a failed lookup does not make a hidden
// object visible.
bool show_on(Object& object, const Sprites& sprites, std::string_view sprite_name) {
  const auto match = std::ranges::find(sprites, sprite_name, &Sprite::name);
  if (match == sprites.end()) return false;
  object.show().renderer().sprite = *match;
  return true;
}

void remove_lock(Object& item) {
  item.child(0).set_active(false);
  item.get<Button>().set_enabled(true);
}

}  // namespace

void button_sound_play() { play_one_of_five("Button"); }

void win_sound_play() { play_one_of_five("Win_Sound"); }

bool show_named(const Sprites& sprites, std::string_view sprite_name, std::string_view renderer) {
  return show_on(find(renderer), sprites, sprite_name);
}

Handlers ItemPicker::handlers() {
  return {{"button_sound_play", button_sound_play},
          {"win_sound_play", win_sound_play},
          HANDLER(camera_zoom_out),
          HANDLER(unlock_by_video)};
}

std::vector<ItemPicker::Lock> ItemPicker::locks() const {
  std::vector<Lock> all;
  for (const Category& kind : categories_) {
    for (const Handle<Object>& item : kind.ad_locked) {
      all.push_back({item, fmt::format("{}{}", kind.key_prefix, item->name())});
    }
  }
  return all;
}

void ItemPicker::start() const {
  background_music().play_if_silent();
  for (const Lock& lock : locks()) {
    if (saved().get_int(lock.key) == 1) remove_lock(*lock.item);
  }
}

void ItemPicker::unlock_by_video() {
  button_sound_play();
  const std::vector<Lock> all = locks();
  // The pressed object is the lock cover, so its parent is the item to look up.
  const auto pressed = std::ranges::find(all, Handle(selected_object().parent()), &Lock::item);
  if (pressed == all.end()) return;
  // A video that is closed early leaves its callback waiting, and the next reward must not open that item too.
  wanted_ = *pressed;
  AdsController::ShowRewardedVideo(0, [this] {
    // Saved as 1, the value that start tests for, so the item is open again on the next visit.
    saved().set(wanted_.key, 1);
    remove_lock(*wanted_.item);
  });
}

void ItemPicker::open_panel(int index) const {
  button_sound_play();
  const Category& chosen = category(index);
  for (const Category& kind : categories_) kind.panel->set_active(&kind == &chosen);
  controller_.run(AutoScroll(chosen.scroll, 1, 0, 1));
}

std::string ItemPicker::pressed_item(int index) const {
  return fmt::format("{}{}", category(index).sprite_prefix, selected_object().name());
}

Object& ItemPicker::fly_in(int index, Object& holder, const Landing& landing) {
  Obj_1 = holder.copy_into(find(landing.container));
  Obj_1->set_world_position(Vec3(input().pointer().world(), 0));
  show_on(*Obj_1, category(index).sprites, pressed_item(index));
  Obj_1->move_to(landing.slot, kFlightSeconds);
  Obj_1->scale_to(1, kFlightSeconds).ease(Ease::OutBack);
  // The pick counts as soon as the flight begins, not when it lands.
  category(index).picked = true;
  return *Obj_1;
}

void ItemPicker::clear(const Landing& landing) {
  for (Object* holder : find(landing.container).children()) holder->destroy();
}

bool ItemPicker::just_completed() {
  // Once true it stays true, so later picks do not start the celebration again.
  if (main_helper) return false;
  main_helper = std::ranges::all_of(categories_, [](const Category& kind) { return kind.picked; });
  return main_helper;
}

void ItemPicker::slide_in(std::span<const Exit> exits) {
  for (const Exit& exit : exits) find(exit.name).move_to(exit.place, 0.3);
}

void ItemPicker::camera_zoom_out() {
  zooming_out.raise();
  controller_.run(camera_zoom_out_wait());
  for (const Category& kind : categories_) kind.panel->set_active(false);
}

Routine ItemPicker::camera_zoom_out_wait() const {
  camera_->move_to(Vec3(0, 0, -10), 0.5);
  for (int step = 0; step < 80; ++step) {
    co_await seconds(0.01);
    // Zoom falls by 0.05 a step while above 1.1: from 2.1 that takes about 20 steps, and the rest
    // change nothing. All 80 steps lower it by 4 at most, so a start above 5.1 would not get down
    // to 1.1.
    if (float& zoom = camera_->get<Camera>().zoom; zoom > 1.1F) zoom -= 0.05F;
  }
}

}  // namespace pyxo::christmas
