/*
 * Makes the kit's pressable controls, its bars and its scrolling lists. UI buttons and tap buttons
 * both take their pressable area from what the object draws, widened to the smallest size allowed,
 * so the picture has to be on the object before it is made a control. The other builders assemble
 * pictures first and then pass through those two. An item panel grows with its content: the number
 * of children in the list decides where the next one goes.
 */
#include "scenes/kit/controls.h"

#include "shell/purse.h"

namespace pyxo::kit {
namespace {

constexpr const char* kClick = "kit/click";
constexpr float kBarHeight = 0.42F;
constexpr float kBarInset = 0.1F;
constexpr float kPanelPadding = 0.12F;

// The hue's value is the index, so the names must keep the order of the enum, and a new hue needs
// its name here. The names are also part of sprite paths.
std::string_view name_of(Hue hue) {
  constexpr std::string_view kNames[] = {"Berry", "Mint", "Lilac", "Gold", "Sky"};
  return kNames[static_cast<int>(hue)];
}

// Each axis is widened on its own about the picture's centre: 0.3 by 1 becomes 0.62 by 1. An
// object that draws nothing gets a square of 0.62.
Rect pressable_area(const Object& object) {
  const auto* look = object.try_get<Visual>();
  const Rect drawn = look ? look->bounds() : Rect{};
  return Rect::around(drawn.centre(), glm::max(drawn.size(), kSmallestControl));
}

// A collider that the object already has is kept, so a caller can give it a shape of its own
// beforehand. The handler is left to the caller, who decides between press and release.
workshop::TapButton& make_tap_button(Object& object, const Action& action) {
  if (!object.try_get<Collider>()) object.add<BoxCollider>(pressable_area(object));
  auto& tap = object.add<workshop::TapButton>();
  tap.targetObject = action.target;
  tap.itemNumber = action.argument;
  tap.buttonDownSound = kClick;
  return tap;
}

// The width is that of the fill, and the frame adds the inset on both sides: width 2 gives a frame
// of 2.2 by 0.42 around a fill of 2 by 0.22.
Object& bar_frame(Object& parent, std::string name, Vec2 at, float width, int order) {
  Object& bar = image(parent, std::move(name), "Kit/Bar", at, Vec2(width + 2 * kBarInset, kBarHeight));
  bar.renderer().order = order;
  image(bar, "Fill", "Kit/BarFill", {}, Vec2(width, kBarHeight - 2 * kBarInset)).renderer().order = order + 1;
  return bar;
}

}  // namespace

std::string round_sprite(std::string_view icon, Hue hue) { return fmt::format("Kit/Round/{}_{}", icon, name_of(hue)); }

Button& make_button(Object& object, Action action) {
  const Rect area = pressable_area(object);
  // A widget's own size is centred on its object, so only a picture that is too small is given one.
  const bool small = area.size().x <= kSmallestControl || area.size().y <= kSmallestControl;
  auto& control = object.add<Button>(small ? std::optional(area.size()) : std::nullopt);
  // Without a handler the button still clicks, and others can subscribe to its clicked event.
  if (!action.handler.empty()) control.actions.push_back(std::move(action));
  control.sound = kClick;
  return control;
}

Object& button(Object& parent, std::string name, std::string_view path, Vec2 at, Action action) {
  return make_button(image(parent, std::move(name), path, at), std::move(action)).object();
}

Object& round_button(Object& parent, std::string name, std::string_view icon, Hue hue, Vec2 at, Action action) {
  return button(parent, std::move(name), round_sprite(icon, hue), at, std::move(action));
}

Object& pill_button(Object& parent, std::string name, std::string_view icon, std::string caption, Hue hue, Vec2 at,
                    float width, Action action) {
  constexpr float kIconRoom = 0.44F;
  Object& pill = image(parent, std::move(name), fmt::format("Kit/Pill_{}", name_of(hue)), at, Vec2(width, 0.68));
  const float room = icon.empty() ? 0 : kIconRoom;
  if (!icon.empty()) {
    // An icon alone sits in the middle. Beside a caption it goes to the left end: for width 2, x
    // is 0.16 - 0.78 = -0.62, while the caption is centred on 0.22 and fitted into 1.2.
    const float x = caption.empty() ? 0 : 0.16F + (kIconRoom - width) / 2;
    image(pill, "Icon", fmt::format("Kit/Icon/{}", icon), {x, 0.03});
  }
  if (!caption.empty()) {
    title(pill, "Caption", std::move(caption), {room / 2, 0.04}, 0.27).get<Label>().fit_width = width - room - 0.36F;
  }
  return make_button(pill, std::move(action)).object();
}

workshop::TapButton& on_tap(Object& object, const Action& action) {
  workshop::TapButton& tap = make_tap_button(object, action);
  tap.ActionUp = action.handler;
  return tap;
}

workshop::TapButton& on_press(Object& object, const Action& action) {
  workshop::TapButton& tap = make_tap_button(object, action);
  tap.ActionDown = action.handler;
  return tap;
}

Object& coin_bar(Object& ui, Vec2 at) {
  Object& bar = image(ui, "CoinBar", "Kit/CoinBar", at);
  label(bar, "Count", "", {0.2, 0.005}).get<Label>().fit_width = 0.88F;
  kCoins.show_on(bar);
  return bar;
}

Object& masked_bar(Object& parent, std::string name, Vec2 at, float width, const MaskTravel& mask, int order) {
  Object& bar = bar_frame(parent, std::move(name), at, width, order);
  // The rail maps the mask's travel onto the bar; the mask's shape ends at its pivot.
  const float stretch = width / (mask.full_x - mask.empty_x);
  Object& rail = bar.add_child("Rail", {-width / 2 - mask.empty_x * stretch, 0}).set_scale({stretch, 1});
  // The inverse scale cancels the rail's, so that the stretch applies to the mask's travel but not
  // to its shape.
  Object& shape = rail.add_child(mask.name, {mask.empty_x, 0}).set_scale({1 / stretch, 1});
  bar.child("Fill").renderer().mask = shape.add<SpriteMask>(load_sprite("Kit/BarMask"));
  return bar;
}

Object& fill_bar(Object& parent, std::string name, Vec2 at, float width) {
  Object& bar = bar_frame(parent, std::move(name), at, width, 0);
  bar.child("Fill").get<Image>().fill = 0;
  return bar;
}

ScrollView& scroll_list(Object& parent, std::string name, Vec2 at, Vec2 size, ScrollView::Axis axis, float length) {
  Object& window = parent.add_child(std::move(name), at);
  auto& list = window.add<ScrollView>(size, axis);
  list.content = window.add_child("Content");
  list.content_length = length;
  return list;
}

// Counts the children already there, so an item must be added before the next place is asked for,
// or two share one. With the default layout and three children, the fourth goes to column 1 of row
// 1: cells is (0.5, -1.5), the place (0.47, -1.53) and the length 2.08.
Vec2 ItemPanel::next_place() const {
  const std::div_t place = std::div(list.content->child_count(), layout.columns);
  const Vec2 cells(place.rem - (layout.columns - 1) / 2.0, -(place.quot + 0.5));
  list.content_length = (0.5F - cells.y) * layout.cell.y + kPanelPadding;
  return cells * layout.cell - Vec2(0, kPanelPadding / 2);
}

Object& ItemPanel::add_item(std::string name, std::string_view icon, Action action, std::string_view slot) const {
  // next_place runs as an argument, thus before the new button adds to the count.
  Object& item = button(*list.content, std::move(name), slot, next_place(), std::move(action));
  image(item, "Icon", icon);
  return item;
}

ItemPanel item_panel(Object& parent, std::string name, Vec2 at, const ItemPanel::Layout& layout) {
  const Vec2 size{layout.cell.x * static_cast<float>(layout.columns) + 2 * kPanelPadding, layout.height};
  Object& card = panel(parent, std::move(name), at, size);
  // The length starts at 0, as next_place sets it with each item.
  return {card, scroll_list(card, "List", {}, size - Vec2(kPanelPadding, 0.2), ScrollView::Axis::Vertical, 0), layout};
}

}  // namespace pyxo::kit
