#pragma once

#include "contest/dressup.h"
#include "support/fixture.h"

namespace pyxo::contest {

/// Plays the dress-up by pointer. Every third item of a panel starts locked.
class ContestTest : public GameTest {
 protected:
  static GameManager& state() { return GameManager::Instance(); }
  static std::string slot_name(Kind kind, int item) { return fmt::format("{}_{}", category(kind).stock.name, item); }
  /// The name of the sprite that a layer shows; empty when it shows none.
  static std::string shown_on(std::string_view layer) {
    return find(layer).shown() ? find(layer).renderer().sprite_name() : "";
  }

  void open(Kind kind) {
    if (try_find(category(kind).panel)) return;
    if (try_find("Back_btn")) play->tap("Back_btn");
    const std::string button = fmt::format("{}_btn", category(kind).panel);
    for (const Handle<Object>& tab : find<Dressup>().ButtonArray) {
      if (!try_find(button)) play->tap(tab->name());
    }
    play->tap(button);
  }
  void press(Kind kind, int item) {
    open(kind);
    play->tap(slot_name(kind, item) + "/Item");
  }
  void buy(Kind kind, int item) {
    open(kind);
    play->tap(slot_name(kind, item) + "/Lock");
  }
  void go_to_the_runway() {
    play->tap("Next_Button");
    play->until("ContestCompare");
  }

  /// What each of the player's layers shows, but for the background.
  static std::map<std::string_view, std::string> doll() {
    std::map<std::string_view, std::string> look;
    for (const Category& each : categories()) {
      for (const Layer& layer : each.layers) {
        if (each.kind != Kind::Background) look[layer.name] = shown_on(layer.name);
      }
    }
    return look;
  }
};

}  // namespace pyxo::contest
