#include "scenes/restaurant/diner.h"

namespace pyxo::scenery::diner {
namespace {

using namespace restaurant;

constexpr float kWaitingX = -11.5F;
constexpr float kFaceY = 2.5F;
constexpr float kBubbleScale = 0.6F;
constexpr float kCoinScale = 0.3F;

/// Walks a customer in before the bubble shows and out before the visit ends, and lets a served one beam.
class Guest : public Component {
 public:
  float place = 0;

  void come_in() {
    beam(false);
    walk_to(place, 2.8, Ease::OutSine);
  }

  void beam(bool served) const {
    Object& face = body().child(0);
    face.set_shown(!served);
    face.child("Delight").set_shown(served);
    body().child(1).child("Bag").set_shown(served);
    if (served) object().child("Hearts").particles().play();
  }

  /// Passes x = -11, from where a customer can be called again, only in the last second of the visit.
  Routine leave() {
    co_await seconds(0.7);
    walk_to(kWaitingX, 4, Ease::Linear);
  }

 private:
  Object& body() const { return object().child(0); }

  void walk_to(float x, double duration, Ease ease) const {
    const int steps = static_cast<int>(std::abs(x - object().position().x) / 2.4F) + 4;
    object().move_x_to(x, duration).ease(ease);
    body().jump_to(Vec3(0), 0.14, steps, duration);
  }
};

void add_body(Object& customer, const std::string& folder) {
  // Walking lowers the body by 8 and its parts by 10, to one order, so two who pass each other never mingle.
  Object& body = kit::sprite(customer, "Body", art(folder + "/Body"), {}, kCustomers);
  kit::breathe(body, 1.014, 1.3);
  Object& face = kit::sprite(body, "Face", art(folder + "/Face1"), {}, kCustomers + 2);
  kit::sprite(face, "Delight", art(folder + "/Delight"), {}, kCustomers + 2).hide();
  Object& hair = kit::sprite(body, "Hair", art(folder + "/Hair"), {}, kCustomers + 2);
  kit::sprite(hair, "Bag", art(folder + "/Bag"), {}, kCustomers + 2).hide();
}

void add_bubble(Object& customer) {
  Object& bubble = kit::sprite(customer, "Bubble", art("Bubble"), {2.12, -0.25}, kBubbles).set_scale(0);
  kit::sprite(bubble, "Patience", art("Patience"), Vec2(0.72, -1.38) / kBubbleScale, kBubbles).set_scale(kFullBar);
  Object& slots = bubble.add_child("Order").set_scale(1 / kBubbleScale);
  for (int i = 0; i < 3; ++i) {
    kit::sprite(slots, fmt::format("{}-order{}", customer.name(), i + 1), "", {-0.15, 1.01 * (i - 1)}, kBubbles);
  }
}

void add_coin(Diner& diner, int number, Vec2 at) {
  Object& coin = kit::sprite(diner.scene, fmt::format("Character{}-coin", number), art("CoinGlow"), at, kCoins);
  kit::breathe(kit::sprite(coin, "Coins", art("Coins"), {}, kCoins), 1.1, 0.45);
  make_tappable(coin, Rect::around({}, Vec2(1.5, 1.15) / kCoinScale),
                call(diner.coins, fmt::format("GoCoin{}", number)));
  // In front of the equipment that reaches up to the counter.
  coin.set_position(Vec3(at, -1)).set_scale(0);
  kit::sparkles(diner.scene, fmt::format("p_{}", number), at, 1.4);
}

/// A copy of the dish flies to the bubble in the time that the tick takes to appear.
void fly_to_order(Object& dish, Object& slot) {
  Object& copy = kit::sprite(world().scene(), "Serving", dish.renderer().sprite->path, dish.world_position(), kCoins);
  const Vec2 middle = dish.renderer().bounds().centre() * dish.world_scale().x;
  copy.set_scale(dish.world_scale());
  copy.jump_to(slot.world_position() - Vec3(middle, 0), 0.8, 1, 0.46).then([&copy] { copy.destroy(); });
}

}  // namespace

void add_customers(Diner& diner) {
  CharacterManager& manager = diner.customers;
  for (int i = 0; i < 4; ++i) {
    const std::string folder = fmt::format("Customer{}", i + 1);
    Object& customer = diner.scene.add_child(fmt::format("Character{}", i + 1), {kWaitingX, kFaceY});
    customer.add<Guest>().place = kCounterPlaces[i];
    add_body(customer, folder);
    add_bubble(customer);
    kit::particles(customer, "Hearts", "Kit/Heartlet", {1.6, -0.6},
                   {.burst = 3,
                    .rate = 6,
                    .duration = 1.5,
                    .spread = {1.2, 1},
                    .life = {1.2, 1.8},
                    .direction = {70, 110},
                    .speed = {0.6, 1.3},
                    .size = {1, 1.9},
                    .fade_in = 0.15,
                    .tints = {kit::kBerry, rgb(0xff8fbf)}});
    add_coin(diner, i + 1, {kCounterPlaces[i] + 1.6, 0.42});
    manager.Customer.emplace_back(customer);
    manager.faces_of(i) = looks(folder, {"Face1", "Face2", "Face3", "Face4", "Face5", "Face5"});
  }
  manager.called.subscribe([](Object& customer) { customer.get<Guest>().come_in(); });
  manager.satisfied.subscribe([](Object& customer) { customer.get<Guest>().beam(true); });
  manager.timed_out.subscribe([](Object& customer) {
    auto& guest = customer.get<Guest>();
    guest.run(guest.leave());
  });
  diner.core.served.subscribe(fly_to_order);
}

}  // namespace pyxo::scenery::diner
