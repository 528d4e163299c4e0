#pragma once

#include <map>

#include "restaurant/coins.h"
#include "restaurant/customers.h"
#include "restaurant/kitchen_core.h"
#include "scenes/kit/kit.h"

// What the four kitchens are built from. Their camera shows x from -8.9 to 8.9 and y from -5 to 5: the customers
// stand behind the counter in the upper half, and the worktop fills the lower one.
namespace pyxo::scenery::diner {

inline constexpr float kHalfHeight = 5;
/// How many of a kitchen's units one of the kit's covers.
inline constexpr float kKitUnit = kHalfHeight / Camera::kUsualHalfHeight;

/// Drawing orders, from back to front.
enum Order {
  kCustomers = 20,
  kCounter = 30,
  kBubbles = 32,
  kWorktop = 40,
  kTimers = 50,
  kLocks = 55,
  kCoins = 60,
  kHand = 65
};

/// The path of one of the restaurant's sprites.
inline std::string art(std::string_view name) { return fmt::format("Restaurant/{}", name); }
restaurant::Sprites looks(std::string_view folder, std::initializer_list<std::string_view> names);
restaurant::Sprites every_look_in(std::string_view folder);

/// A box of ingredients, or a bottle, in the row along the lower edge.
struct Supply {
  std::string_view name;
  Action action;
};

/// How the dishes whose names begin with `base` are made, for the hand that shows the way. Boxes go by the names
/// of their supplies.
struct Recipe {
  std::string base;
  std::string raw_box;
  restaurant::Sprites on_grill;  ///< Begins with the raw and the cooked food.
  std::string bun_box = {};
  const Sprite* bun = nullptr;
  std::string sauce_box = {};
  const Sprite* without_sauce = nullptr;
};
struct Cookbook {
  std::vector<Recipe> recipes;
  /// The box for each letter that can follow a base.
  std::map<char, std::string> toppings;
};

/// A kitchen under construction. The constructor adds what all four have alike. The scene then adds its station
/// controllers, whose start follows that of the customers and the core, furnishes the worktop and calls `finish`.
class Diner {
 public:
  /// `look` names the sprites of the room and its equipment. A mirrored kitchen has its drinks on the right.
  Diner(Object& root, std::string_view scene_name, std::string look, bool mirrored);

  Object& scene;
  kit::Stage stage;
  restaurant::CharacterManager& customers;
  restaurant::PlaceHolderManager& core;
  restaurant::CoinManager& coins;

  void add_drink_machine();
  void add_juicer();
  /// The fryer or the soup pot, with the three trays in front of it.
  restaurant::Objects add_side_dish(std::string_view machine, std::string_view tray, std::string_view portion,
                                    const Action& action);
  void add_supplies(std::string_view folder, std::initializer_list<Supply> supplies);
  void finish(const Action& home);

 private:
  struct Lock {
    std::string key;
    int price;
    Rect area;
  };

  Vec2 place(float x, float y) const { return {mirrored_ ? -x : x, y}; }
  Object& equipment(std::string name, std::string_view sprite, Vec2 at);
  Object& holder(Object& parent, std::string name, std::string_view sprite, Vec2 at, const Rect& face);
  void guard(const restaurant::SlotKind& kind, int index, const Object& slot);
  void add_plates();
  void add_grills();
  void add_bin();
  void add_glass_holders(std::string_view holder_sprite, std::string_view glass_sprite);

  std::string_view scene_name_;
  std::string look_;
  bool mirrored_;
  std::vector<Lock> locks_;
};

/// Makes an object a tap button that swells without touching its scale, which the kitchen's rules read and write.
void make_tappable(Object& object, const Rect& face, const Action& action);

/// The name of a supply's box in the scene.
inline std::string box_name(std::string_view supply) { return fmt::format("{}Btn", supply); }

void add_customers(Diner& diner);
void add_helping_hand(Diner& diner, Cookbook cookbook);
void add_top_bar(Diner& diner, const Action& home);
void add_end_panels(Diner& diner);
void add_lock(Object& locks, std::string key, int price, const Rect& area, Component& seller);

/// For a button whose handler makes the sound.
inline Object& silent(Object& button) {
  button.get<Button>().sound.clear();
  return button;
}

}  // namespace pyxo::scenery::diner
