// The dress-up's locked items: restoring and buying them, and telling the runway which are open.

#include "contest/dressup.h"
#include "contest/slot.h"
#include "shell/purse.h"
#include "shell/routes.h"

namespace pyxo::contest {
namespace {

// A text that is not a number counts as 0.
int number_on(const Object& label) { return parse_int(label.get<Label>().text).value_or(0); }

}  // namespace

void Dressup::restore_unlocked() {
  for (const Category& each : categories()) {
    for (const Handle<Object>& place : this->*each.slots) {
      const Slot slot{*place};
      if (!slot.has_cover()) continue;
      // A category with BoughtOnly ignores a 1 saved under the slot's bare name; there only the
      // key written by buy_item opens the slot.
      const bool given = each.keys == Category::Keys::Either && saved().get_int(place->name()) == 1;
      if (given || saved().get_int(slot.bought_key()) == 1) slot.unlock();
    }
  }
}

// The balance is read from the label on the coin bar, so the bar has to be up to date. With 120
// coins and a price of 50, the slot opens and 70 is saved. With 30 coins nothing happens, as the
// prompt appears only at 0.
void Dressup::buy_item() {
  const Slot slot{selected_object().parent()};
  const int price = number_on(slot.price());
  const int balance = number_on(coin_bar().child(0));
  if (balance == 0) Buy_Coins->set_active(true);
  if (balance < price) return;

  slot.unlock();
  saved().set(slot.bought_key(), 1);
  saved().set(kCoins.key, balance - price);
  kCoins.show_on(coin_bar());
  show_purchase(slot.object.parent().parent().name(), slot.icon());
}

void Dressup::show_purchase(const std::string& panel, const std::string& icon) {
  Unlockitem->set_active(true);
  const Category* bought = category_of_panel(panel);
  for (const Handle<Object>& picture : UnlockPanel) {
    picture->set_active(picture->name() == panel + "_unlock");
    // Lenses keep the one picture that the scene gives them.
    if (!picture->active() || !bought || bought->kind == Kind::Irises) continue;
    const Layer& layer = bought->layers.front();
    // Where the category has icons of its own, the icon's name is looked up among them unchanged;
    // otherwise the first layer's naming turns it into a sprite name. Without a match the picture
    // keeps its sprite.
    const Sprites& choice = bought->icons ? this->*bought->icons : this->*layer.sprites;
    const auto match = std::ranges::find(choice, bought->icons ? icon : layer.sprite_name_for(icon), &Sprite::name);
    if (match != choice.end()) picture->renderer().sprite = *match;
  }
}

void Dressup::Got_fun() {
  Unlockitem->set_active(false);
  set_all_active(UnlockPanel, false);
}

void Dressup::Buy_coins() {
  Buy_Coins->set_active(false);
  Store_button();
}

void Dressup::unlockitem() {
  for (const Handle<Object>& panel : PanelArray1) {
    for (Object* place : panel->child(0).children()) {
      const Slot slot{*place};
      if (!slot.costs_coins()) continue;
      log::info("{}", slot.cover().path());
      slot.waive_price();
    }
  }
}

Routine Dressup::Next() {
  Christmas_GameManager::Instance().scene_name = "compare_character";
  co_await seconds(0.8);
  load_scene(scene_index::kLoading);
  hand_over_available();
}

void Dressup::hand_over_available() {
  for (const Category& each : categories()) {
    const Objects& slots = this->*each.slots;
    const std::span<std::string> entries = each.stock.available();
    // Stops at the shorter list: 12 slots and 10 entries fill 10. Each icon keeps its slot's
    // place, because the runway uses that place to find the rival's sprite. The entry of a closed
    // slot is not touched.
    for (std::size_t i = 0; i < std::min(slots.size(), entries.size()); ++i) {
      if (const Slot slot{*slots[i]}; slot.available()) entries[i] = slot.icon();
    }
  }
}

}  // namespace pyxo::contest
