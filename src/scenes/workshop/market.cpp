#include "workshop/market.h"

#include "scenes/workshop/props.h"
#include "scenes/workshop/workshop_scenes.h"

namespace pyxo::scenery {
namespace {

using namespace making;
using Market = workshop::Pyxo_Makeup_Market_Script;

/// A product's part of the shop. Goods are the sprites "Market/<name>"; a rack is filled from its top left.
struct Aisle {
  const Market::Product& product;
  std::vector<const char*> list;
  std::array<std::array<const char*, 6>, 2> racks;
};

const Aisle kAisles[] = {
    {Market::kBlush,
     {"Wax", "CoconutOil", "Oil", "PinkDye", "Bowl", "Spoon", "Compact"},
     {{{"Honey", "Oil", "Wax", "Lemon", "Bowl", "Milk"},
       {"PinkDye", "Soap", "Strawberries", "CoconutOil", "Spoon", "Compact"}}}},
    {Market::kEyeShadow,
     {"Powder", "RedDye", "PinkDye", "BlueDye", "GreenDye", "YellowDye", "Shell"},
     {{{"BlueDye", "Soap", "Milk", "RedDye", "Shell", "GreenDye"},
       {"Roses", "Powder", "YellowDye", "Honey", "Avocado", "PinkDye"}}}},
    {Market::kLipstick,
     {"Glycerine", "Oil", "RedDye", "Spatula", "LipstickTube"},
     {{{"Strawberries", "RedDye", "Glycerine", "Honey", "Lemon", "Spatula"},
       {"Milk", "Roses", "LipstickTube", "Avocado", "Soap", "Oil"}}}},
    {Market::kMascara,
     {"CoconutOil", "Butter", "Wax", "Vitamins", "Jug", "Charcoal"},
     {{{"Butter", "Avocado", "Roses", "Charcoal", "Wax", "Lemon"},
       {"Milk", "Jug", "Vitamins", "Strawberries", "Honey", "CoconutOil"}}}},
    {Market::kNailPolish,
     {"PurpleDye", "Water", "Base", "Cucumber", "Glitter", "Steel", "PolishBottle", "DaisyBowl"},
     {{{"Glitter", "Lemon", "Water", "PolishBottle", "Soap", "Cucumber"},
       {"Base", "Steel", "Roses", "PurpleDye", "DaisyBowl", "Strawberries"}}}},
};

/// The origin of every rack: from here, the spots that the controller draws lie in the cart's basket.
const Vec2 kRackOrigin{-1.62, 0.98};
/// In the world, as the backdrop has them: the middle of each rack, and the top of each shelf.
constexpr float kRackX[] = {1.05, 3.8};
constexpr float kShelfY[] = {0.72, -0.66, -2.04};
const Vec2 kBoard{-2.02, 0.86};

constexpr float kSizeInCart = 0.78;

/// How tall an item stands in the world.
float height_of(const Object& item) { return item.renderer().bounds().size().y * item.world_scale().y; }

/// Puts an item that has come to rest in the cart in among the goods there: the taller ones stand at the back, so
/// that whatever lands where another already stands still shows above or before it.
void pack(Object& item, Object& cart) {
  std::vector<Object*> goods{&item};
  for (Object* other : cart.children()) {
    if (other->renderer().order == Market::kInCart) goods.push_back(other);
  }
  std::ranges::stable_sort(goods, std::ranges::greater{}, [](const Object* each) { return height_of(*each); });
  // They lie in a heap, too: each is drawn a step higher than the one in front of it.
  constexpr float kStep = 0.09;
  for (std::size_t rank = 0; rank < goods.size(); ++rank) {
    goods[rank]->set_parent(cart);
    SpriteRenderer& look = goods[rank]->renderer();
    tween_field(look, look.offset.y, kStep * static_cast<float>(goods.size() - 1 - rank), 0.25);
  }
}

void add_item(Object& rack, const char* name, Vec2 on_shelf, const Action& action, Object& cart) {
  Object& item = kit::sprite(rack, name, fmt::format("Market/{}", name), {}, kLayers);
  item.set_position(on_shelf - kRackOrigin - Vec2(0, item.renderer().bounds().min.y));
  item.add<workshop::GetName1>();

  // Without the button's own swelling, its message goes out in the frame of the press, before another can follow.
  workshop::TapButton& button = kit::on_press(item, action);
  button.targetScale = 1;
  button.buttonDownSound.clear();
  button.ButtonDownEvent.subscribe(item, [&item](auto&) { item.set_swell(1.1); });
  button.ButtonUpEvent.subscribe(item, [&item](auto&) { item.set_swell(1); });
  button.set_enabled(false);

  const float lean = rack.child_count() % 2 == 0 ? 14 : -14;
  once(
      item, [&item] { return item.renderer().order == Market::kInCart; },
      [&item, &cart, lean] {
        // Smaller in the cart, as further away, so that a whole list's worth fits into the basket. The market's
        // move into the cart takes as long and began a frame earlier, so the item has landed when this ends.
        item.rotate_to(lean, 0.3);
        item.scale_to(kSizeInCart, 0.3).then([&item, &cart] { pack(item, cart); });
      });
}

void add_list(Object& scene, const Aisle& aisle) {
  constexpr int kColumns = 3;
  constexpr float kStep = 0.76F;
  Object& list = scene.add_child(aisle.product.list, kBoard);
  const int count = static_cast<int>(aisle.list.size());
  const int rows = (count + kColumns - 1) / kColumns;
  for (int i = 0; i < count; ++i) {
    const std::div_t cell = std::div(i, kColumns);
    const int in_row = std::min(kColumns, count - cell.quot * kColumns);
    const Vec2 at = Vec2(cell.rem - (in_row - 1) / 2.0, (rows - 1) / 2.0 - cell.quot) * kStep;
    Object& line =
        kit::sprite(list, fmt::format("Line{}", i + 1), fmt::format("Market/{}_1", aisle.list[i]), at, kBowl);
    kit::sprite(line.set_scale(0), "Tick", "Market/Tick", {0.18, -0.17}, kLayers).hide();
  }
}

void add_aisle(Object& scene, Market& market, const Aisle& aisle, Object& cart) {
  for (std::size_t side = 0; side < aisle.racks.size(); ++side) {
    Object& rack =
        scene.add_child(fmt::format("{}_rack{}", aisle.product.making_name, side == 0 ? "" : "1"), kRackOrigin);
    market.*aisle.product.racks.at(side) = rack.set_active(false);
    for (int place = 0; const char* name : aisle.racks.at(side)) {
      const Vec2 on_shelf{kRackX[side] + (place % 2 == 0 ? -0.6F : 0.6F), kShelfY[place / 2]};
      add_item(rack, name, on_shelf, call(market, aisle.product.handler), cart);
      ++place;
    }
  }
  add_list(scene, aisle);
  kit::sprite(scene, aisle.product.picture, fmt::format("Market/Poster_{}", aisle.product.picture), {0, -5.3}, kBars)
      .hide();
}

}  // namespace

void market(Object& scene) {
  const kit::Stage stage = kit::stage(scene, "Market/Room");
  auto& market = kit::controller<Market>(scene);
  kit::win_sounds(stage.sounds);
  kit::sparkles(scene, "Complete_Particle", {-2.2, -1.2});
  kit::confetti(scene);

  kit::sprite(scene, "Shopper_Shadow", "Kit/Shadow", {-4.58, -2.73});
  kit::blink(kit::sprite(scene, "Shopper", "Market/Shopper", {-4.58, -1.13}, kAppliance), "Market/ShopperBlinking");
  Object& cart = kit::sprite(scene, "Cart", "Market/Cart", {-7.4, -1.88}, Market::kInCart - 1);
  kit::sprite(cart, "Cart_Front", "Market/CartFront", {}, Market::kInCart + 1);
  for (const Aisle& aisle : kAisles) add_aisle(scene, market, aisle, cart);

  Object& hand = kit::sprite(scene, "Item_Ind", "Kit/Hand", {}, kHint).set_rotation(40).set_scale(0.72).hide();
  every_frame(kit::breathe(hand, 0.85, 0.3), [&market](Object& self) {
    const Object* item = market.wanted_item();
    self.set_shown(item != nullptr);
    if (item) self.set_position(item->to_world({0.14, -0.14}));
  });
  next_button(scene, {-6.4, 1.32}, call(market, "next_btn"));
  kit::round_button(stage.ui, "Home_Button", "Back", Hue::Berry, kit::kTopLeft, call(market, "home_btn"));
}

}  // namespace pyxo::scenery
