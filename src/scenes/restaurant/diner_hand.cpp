#include <set>

#include "engine/input/input.h"
#include "scenes/restaurant/diner.h"

// A hand that shows a hesitating player what to press next. It only looks on, and changes nothing in the kitchen.
namespace pyxo::scenery::diner {
namespace {

using namespace restaurant;
using Dishes = std::vector<std::string>;

/// Seconds without a press before the hand comes. A player who has just followed it gets the next step sooner, yet
/// not before a served dish has had its tick.
constexpr double kHesitation = 2.5;
constexpr double kFollowUp = 0.6;

PlaceHolderManager& core() { return find<PlaceHolderManager>(); }
Object* box(std::string_view supply) { return &find(box_name(supply)); }
bool is_full(const Object& holder) { return is_there(piece_of(holder)); }

/// The first plate, glass holder or tray whose food has a name that passes the test.
template <class Test>
Object* holder_of(Test test) {
  for (const char* row : {"Plates", "Drink", "Trays"}) {
    const Object* holders = try_find(row);
    if (!holders) continue;
    for (Object* holder : holders->children()) {
      if (is_full(*holder) && test(food_name(piece_of(*holder)))) return holder;
    }
  }
  return nullptr;
}

Object* grill_with(const Sprite* food) {
  for (const Handle<Object>& grill : core().Grill) {
    if (is_there(*grill) && grill->renderer().sprite == food) return grill.get();
  }
  return nullptr;
}

Object* coin_to_collect() {
  for (int customer = 0; customer < 4; ++customer) {
    if (core().coin_of(customer) > 0) return &find(fmt::format("Character{}-coin", customer + 1));
  }
  return nullptr;
}

/// What the customers still want, from the one with the shortest bar on.
Dishes open_orders(std::size_t most_customers) {
  Objects waiting = find<CharacterManager>().Customer;
  std::erase_if(waiting, [](const auto& customer) { return !is_there(bubble_of(*customer)); });
  std::ranges::sort(waiting, {}, [](const auto& customer) { return bar_of(*customer).scale().y; });
  waiting.resize(std::min(waiting.size(), most_customers));
  Dishes wanted;
  for (const Handle<Object>& customer : waiting) {
    for (const Object* slot : slots_of(*customer)) {
      if (!is_served(slot)) wanted.push_back(food_name(*slot));
    }
  }
  return wanted;
}

class HelpingHand : public Component {
 public:
  Cookbook cookbook;

  void on_start() override {
    core().served.subscribe(*this, [this](Object& piece, Object&) { served_.insert(&piece); });
  }

  void on_frame() override {
    std::erase_if(served_, [](const Object* piece) { return !is_there(*piece); });
    Object& hand = object().child(0);
    if (const Pointer& pointer = input().pointer(); pointer.pressed) {
      const bool followed = hand.active() && target_->get<BoxCollider>().world_bounds().contains(pointer.world());
      wait_ = followed ? kFollowUp : kHesitation;
    } else if (!pointer.held) {
      wait_ -= game_clock().frame_time;
    }
    const bool level_over = !is_there(find("bg"));
    target_ = wait_ > 0 || level_over ? nullptr : next_press();
    hand.set_active(static_cast<bool>(target_));
    if (target_) point(hand);
  }

 private:
  /// From above at what stands along the lower edge, else from below; and always from the middle of the stage.
  void point(Object& hand) const {
    const Vec2 at = target_->get<BoxCollider>().world_bounds().centre();
    const float side = at.x > 0 ? -1 : 1;
    hand.set_position(at).set_rotation(side * (at.y < -3.5F ? 140 : 35)).set_scale(Vec2(side, 1));
  }

  Object* next_press() const {
    const Dishes wanted = open_orders(4);
    Object* waste = plate_to_clear(wanted);
    if (Object& bin = find("BinBtn"); !bin.shown()) return waste ? waste : &bin;
    if (Object* coin = coin_to_collect()) return coin;
    for (const std::string& dish : wanted) {
      if (Object* ready = holder_of([&](const std::string& food) { return same_dish(food, dish); })) return ready;
    }
    if (waste) return &find("BinBtn");
    if (Object* topping = next_topping(wanted)) return topping;
    for (const std::string& dish : open_orders(1)) {
      if (Object* step = step_towards(dish)) return step;
    }
    return nullptr;
  }

  /// A dish in the way takes up a plate, and the toppings meant for the next one. While nobody is waiting, only
  /// what has been served counts as such.
  Object* plate_to_clear(const Dishes& wanted) const {
    for (const Handle<Object>& plate : core().Plate) {
      if (!is_full(*plate)) continue;
      const Object& piece = piece_of(*plate);
      const auto has_use = [&](const std::string& dish) { return leads_to(food_name(piece), dish); };
      if (wanted.empty() ? served_.contains(&piece) : std::ranges::none_of(wanted, has_use)) return plate.get();
    }
    return nullptr;
  }

  const Recipe* recipe_for(const std::string& dish) const {
    const auto found =
        std::ranges::find_if(cookbook.recipes, [&](const Recipe& each) { return dish.starts_with(each.base); });
    return found == cookbook.recipes.end() ? nullptr : &*found;
  }

  static bool is_named(const Sprite* sprite, const std::string& name) { return sprite && sprite->name == name; }

  /// Whether the food is the dish, or the dish short of some toppings.
  static bool is_start_of(const std::string& food, const std::string& dish, const Recipe& recipe) {
    return food.starts_with(recipe.base) && food.find_first_not_of(dish) == std::string::npos;
  }

  bool leads_to(const std::string& food, const std::string& dish) const {
    const Recipe* recipe = recipe_for(dish);
    return recipe &&
           (is_start_of(food, dish, *recipe) || is_named(recipe->bun, food) || is_named(recipe->without_sauce, food));
  }

  /// For the first unfinished dish on the plates, since that is where a topping lands.
  Object* next_topping(const Dishes& wanted) const {
    for (const Handle<Object>& plate : core().Plate) {
      const std::string& food = food_name(piece_of(*plate));
      for (const std::string& dish : wanted) {
        const Recipe* recipe = recipe_for(dish);
        if (!recipe || !is_full(*plate)) continue;
        if (is_named(recipe->without_sauce, food)) return box(recipe->sauce_box);
        if (is_start_of(food, dish, *recipe)) return box(cookbook.toppings.at(dish.at(dish.find_first_not_of(food))));
      }
    }
    return nullptr;
  }

  /// Nothing while there is only waiting to do.
  Object* step_towards(const std::string& dish) const {
    const Recipe* recipe = recipe_for(dish);
    if (!recipe) {
      const Object* trays = try_find("Trays");
      const bool side_dish = trays && food_name(piece_of(trays->child(0))) == dish;
      return side_dish && !is_there(find("fries_canvas")) ? box("Chips") : nullptr;
    }
    Object* cooked = grill_with(recipe->on_grill.at(1));
    if (!cooked && !grill_with(recipe->on_grill.at(0))) {
      const bool room = kGrills.first_open(core().Grill, [](const Object& grill) { return !is_there(grill); });
      return room ? box(recipe->raw_box) : nullptr;
    }
    if (holder_of([&](const std::string& food) { return is_named(recipe->bun, food); })) return cooked;
    if (!kPlates.first_open(core().Plate, std::not_fn(is_full))) return nullptr;
    return recipe->bun ? box(recipe->bun_box) : cooked;
  }

  double wait_ = kHesitation;
  Handle<Object> target_;
  /// The food on the plates that has been served at least once.
  std::set<const Object*> served_;
};

}  // namespace

void add_helping_hand(Diner& diner, Cookbook cookbook) {
  auto& helper = kit::controller<HelpingHand>(diner.scene, "Hints");
  helper.cookbook = std::move(cookbook);
  Object& hand = helper.object().add_child("HelpingHand").set_active(false);
  kit::breathe(kit::sprite(hand, "Ring", art("HintRing"), {}, kHand), 1.18, 0.4);
  kit::float_gently(kit::sprite(hand, "Hand", "Kit/Hand", {0, -0.42}, kHand).set_scale(1.3), 0.24, 0.4);
}

}  // namespace pyxo::scenery::diner
