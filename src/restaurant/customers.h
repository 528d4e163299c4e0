#pragma once

#include <array>

#include "restaurant/kitchen.h"

namespace pyxo::restaurant {

/// The x at which each customer stands at the counter.
inline constexpr std::array<float, 4> kCounterPlaces{-7.3F, -3.05F, 1.2F, 5.45F};
/// The scale of a full patience bar.
inline const Vec2 kFullBar{0.96F, 0.99F};

/// Whether a dish is the one ordered: it has the same name, or as many letters and none that the order lacks. So
/// the order in which toppings were added does not matter.
bool same_dish(std::string_view dish, std::string_view ordered);

/// What has to be collected to win the level.
int coins_due();

inline Object& bubble_of(const Object& customer) { return customer.child(1); }
inline Object& bar_of(const Object& customer) { return bubble_of(customer).child(0); }
inline std::vector<Object*> slots_of(const Object& customer) { return bubble_of(customer).child(1).children(); }
inline bool is_served(const Object* slot) { return food_name(*slot) == "order_complete"; }

/// Calls the customers, takes their orders, rewards them and ends the level. It never moves one: the scene does.
///
/// A customer's child 0 is the body, whose child 0 is the face. Child 1 is the bubble, with the patience bar and
/// then the parent of the three slots, whose names are unique in the scene.
class CharacterManager : public Component {
 public:
  int countCustomer = 0;
  /// Served slots of customers who ran out of patience. Every second one pays, whoever it belonged to.
  int orderCompleted = 0;
  /// The name of the slot that the pressed dish matches; empty for none.
  std::string Target;
  int TargetHeart = 0;
  /// "Character1" to "Character4".
  Objects Customer;
  /// Their faces, from the one they arrive with to the last.
  Sprites CharOneExp, CharTwoExp, CharThreeExp, CharFourExp;

  /// The turns of a visit. The bubble shows 3 s after the call, and the visit ends 5 s after the timeout.
  Signal<Object&> called, satisfied, timed_out;

  void on_start() override;
  Handlers handlers() override { return {HANDLER(CallCustomer)}; }

  /// Sets `Target` for the pressed plate. Of several customers who want its dish, the least patient gets it.
  void CheckCustomerOrder();
  void CheckOrderComplete();
  /// Reverses `Customer`, whatever it is given.
  void ShuffleCustomers(const std::vector<std::string>& /*strs*/) { std::ranges::reverse(Customer); }
  void show_hearts() const;
  /// Customers count from 0 here.
  Sprites& faces_of(int number);

 private:
  void CallCustomer();
  Routine MoveCutomer();
  void take_order(Object& customer);
  static Routine BarColorControll(Handle<Object> go);
  Routine ChangeExpression(Handle<Object> go);
  void reward_at_timeout(const Object& customer);
  Routine LoadFinalPanel();
  static void SetOrderLayer(const Object& go, std::string_view signs);

  int characterSeq = 0;
  /// Who has been paid for a whole order in the present visit.
  std::array<bool, 4> rewarded_{};
};

}  // namespace pyxo::restaurant
