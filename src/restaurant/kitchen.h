#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "shell/purse.h"

// What every part of a kitchen goes by: which kitchen this is, which of its slots are open, and how food moves.
// Nothing keeps a record of a slot. Its scale says whether it holds food, and its sprite's name says which.
namespace pyxo::restaurant {

using Sprites = std::vector<const Sprite*>;
using Objects = std::vector<Handle<Object>>;

/// The restaurant's own coins, apart from those of the rest of the game.
inline constexpr Purse kPurse{"coin"};
void show_purse();

inline constexpr std::string_view kBurgerScene = "Burger";
inline constexpr std::string_view kDonutScene = "DonutKitchen";
inline constexpr std::string_view kFishScene = "FishKitchen";
inline constexpr std::string_view kPizzaScene = "PizzaKitchen";

inline bool in_scene(std::string_view name) { return scenes().current().name == name; }

/// A kind of slot. The first few of a kind are always open; each further one has a lock, named like its saved key.
struct SlotKind {
  std::string_view name;
  int always_open;

  /// Slots count from 0 and keys from 1: "Grill3Lock" guards grill 2. The pizza kitchen uses the fish kitchen's keys.
  std::string key(int index, std::string_view scene = scenes().current().name) const;
  bool is_open(int index, std::string_view scene = scenes().current().name) const;
  /// Opens the first `count` slots of the present kitchen for good.
  void open(int count) const;

  /// The first open slot that passes the test, if any.
  template <class Test>
  Object* first_open(const Objects& slots, Test test) const {
    for (int i = 0; i < std::ssize(slots); ++i) {
      if (test(*slots[i]) && is_open(i)) return slots[i].get();
    }
    return nullptr;
  }
};

inline constexpr SlotKind kGrills{"Grill", 2};
inline constexpr SlotKind kPlates{"Plate", 2};
inline constexpr SlotKind kTrays{"Chips", 1};
inline constexpr SlotKind kGlasses{"Drink", 1};

inline bool key_is_set(std::string_view key) { return saved().get_int(key) == 1; }

/// The food on a plate, in a tray or on a glass holder.
inline Object& piece_of(const Object& holder) { return holder.child(0); }
inline const std::string& food_name(const Object& food) { return food.renderer().sprite_name(); }
inline bool is_there(const Object& object) { return object.scale().x > 0; }
bool is_one_of(std::string_view name, std::initializer_list<std::string_view> names);

/// The size of a dish that has been put together, beside 1 for its base.
inline constexpr float kAssembledScale = 1.5F;

void grow(Object& food, float scale);
inline void pop_in(Object& food) { grow(food, 1); }
void hop(Object& object);
/// Takes food away at once, also in the middle of a pop or a hop.
void clear_away(Object& food);
/// Lets the object wobble for half a second.
Routine JellyAffect(Handle<Object> go);
/// Draws the eye to a counter's icon.
void pulse(Object& icon);

/// Plays the scene's sound of that name from its beginning.
inline void play(std::string_view sound) { find(sound).sound().play(); }
inline void set_text(std::string_view label, std::string text) { find(label).get<Label>().text = std::move(text); }

}  // namespace pyxo::restaurant
