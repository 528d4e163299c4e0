/*
 * Builds the dress-up scene from the table in menu(). Each group becomes a tab and a panel of
 * category tiles, and each category a hidden, scrolling panel of item slots. Buttons call handlers
 * of the Dressup controller by name, and the controller's lists of panels, tabs, slots and icons
 * are filled along the way, in menu order. The controller and its wardrobe are therefore made
 * before any of this, and the store and its popups are added last, over the finished panels.
 */
#include "contest/prices.h"
#include "scenes/contest/contest_scenes.h"
#include "scenes/contest/doll.h"
#include "scenes/contest/shop.h"
#include "scenes/kit/kit.h"

namespace pyxo::scenery {
namespace {

using namespace contest;

// The zooms are fixed, and this is the largest figure that they all frame: the face zoom shows her from the top of a
// hat to the neck, and the necklace zoom from the forehead to below a pendant.
const Vec2 kFigureInCharacter{0.15, 1.53};
// The character object is itself scaled by 0.3, so the figure stands in the scene at 0.3 * 2.4 =
// 0.72 of its own size.
constexpr float kFigureScale = 2.4F;

const Vec2 kPanelPlace{2.42, -0.43};
const Vec2 kPanelSize{3.66, 5};
constexpr int kColumns = 3;
constexpr float kSlotPitch = 1.08F;
constexpr float kIconScale = 1.28F;
constexpr float kTabsX = 4.8F;
constexpr float kTopTabY = 1.55F;

struct Entry {
  Kind kind;
  const char* caption;
  // Called by the item buttons in the category's panel. The tile that stands for the category
  // calls SelectionPanel_controller instead.
  const char* handler;
  int picture = 1;  ///< The item that stands for the category.
};

struct Group {
  const char* name;
  Kind picture;
  int item;  ///< Of that category, for the tab.
  std::vector<Entry> entries;
};

// The order here sets the places of tabs and tiles, and the indices in the controller's lists.
// PanelArray counts groups, but PanelArray1 runs on across them: Hair is 0, and Dresses, after
// nine beauty entries, is 9.
std::vector<Group> menu() {
  return {{"GroupBeauty",
           Kind::Hair,
           14,
           {{Kind::Hair, "Hair", "Hairs_fun"},
            {Kind::Skin, "Skin", "Skins_fun", 3},
            {Kind::Eyes, "Eyes", "Eyes_fun", 3},
            {Kind::Irises, "Lenses", "Lens_fun"},
            {Kind::Brows, "Brows", "Brows_fun"},
            {Kind::Lips, "Lips", "Lips_fun"},
            {Kind::Blush, "Blush", "Blush_fun"},
            {Kind::Facedecor, "Face art", "Facedecor_fun", 2},
            {Kind::Background, "Places", "Background_fun", 2}}},
          {"GroupClothes",
           Kind::Dress,
           7,
           {{Kind::Dress, "Dresses", "Dress_fun"},
            {Kind::Top, "Tops", "Tops_fun"},
            {Kind::Tunic, "Tunics", "Tunics_fun"},
            {Kind::Skirt, "Skirts", "Skirts_fun"},
            {Kind::Pants, "Pants", "Pants_fun"},
            {Kind::Jacket, "Jackets", "Jackets_fun"},
            {Kind::Coat, "Coats", "Coats_fun"},
            {Kind::Underwear, "Basics", "Underwear_fun"}}},
          {"GroupAccessories",
           Kind::Earrings,
           1,
           {{Kind::Hat, "Hats", "Hats_fun"},
            {Kind::Hijab, "Hijabs", "Hijabs_fun"},
            {Kind::Glasses, "Glasses", "Glasses_fun"},
            {Kind::Earrings, "Earrings", "Earings_fun"},
            {Kind::Necklace, "Necklaces", "Necklace_fun"},
            {Kind::Scarf, "Scarves", "Scarfs_fun"},
            {Kind::BraceletLeft, "Left wrist", "BraceletLeft_fun"},
            {Kind::BraceletRight, "Right wrist", "BraceletRight_fun"},
            {Kind::Gloves, "Gloves", "Gloves_fun"}}},
          {"GroupShoesAndBags",
           Kind::LeftHandBag,
           2,
           {{Kind::Shoes, "Shoes", "Shoes_fun"},
            {Kind::Socks, "Socks", "Socks_fun"},
            {Kind::Tights, "Tights", "Tights_fun"},
            {Kind::LeftHandBag, "Left hand", "Handbagleft_fun"},
            {Kind::RightHandBag, "Right hand", "HandbagRight_fun"},
            {Kind::LeftShoulderBag, "Left side", "Shoulderbagleft_fun"},
            {Kind::RightShoulderBag, "Right side", "Shoulderbagright_fun"}}}};
}

/// Lights a group's tab while its panel is open.
class TabLight : public Component {
 public:
  Handle<Object> panel;

  void on_start() override { look_ = object().renderer(); }
  // Asked anew each frame, so the tab follows its panel whoever opens or closes it. The panel must
  // be set before the first frame.
  void on_frame() override { look_->sprite = panel->active() ? chosen_ : plain_; }

 private:
  Handle<SpriteRenderer> look_;
  const Sprite* chosen_ = load_sprite("Kit/TabChosen");
  const Sprite* plain_ = load_sprite("Kit/Tab");
};

/// A button whose handler makes its sound.
Object& quiet(Object& button) {
  button.get<Button>().sound.clear();
  return button;
}

/// Every third item is for sale, so that each panel mixes free and locked ones.
bool starts_locked(int item) { return item % 3 == 0; }

Object& add_slot(Object& list, Dressup& dressup, const Entry& entry, int item) {
  const Category& kind = category(entry.kind);
  const std::div_t place = std::div(item - 1, kColumns);
  // Item 5 gives std::div(4, 3), which is row 1, column 1, and so lands at (0, -1.55) * 1.08. Rows
  // run downwards from the top of the list.
  const Vec2 at = Vec2(place.rem - 1, -0.55 - place.quot) * kSlotPitch;
  Object& slot = kit::image(list, fmt::format("{}_{}", kind.stock.name, item), "btn_item", at);

  Object& picture = kit::button(slot, "Item", fashion::icon_path(kind, item), {0, 0.01}, call(dressup, entry.handler));
  auto& button = quiet(picture.set_scale(kIconScale)).get<Button>();
  // The picture is scaled up by kIconScale, so its button is made smaller by as much: 1.08 / 1.28
  // is about 0.84, which comes out as one full slot again.
  button.size = Vec2(kSlotPitch / kIconScale);
  if (starts_locked(item)) {
    // The item cannot be tapped while it is locked. The cover is a button of its own, as large as
    // the slot, and takes the tap for buy_item.
    button.set_enabled(false);
    Object& cover = kit::button(slot, "Lock", "button-coin", {}, call(dressup, "buy_item"));
    cover.get<Button>().size = Vec2(kSlotPitch);
    kit::label(cover, "Price", "", {0.11, -0.385}, 0.2).get<Label>().fit_width = 0.42F;
  }
  return slot;
}

void add_item_panel(Object& ui, Dressup& dressup, const Entry& entry) {
  const Category& kind = category(entry.kind);
  const int items = fashion::item_count(kind);
  // Rounds up, so that a last row with one or two items still counts: 8 items make (8 + 2) / 3 = 3
  // rows.
  const int rows = (items + kColumns - 1) / kColumns;
  // The extra tenth of a row is the margin, half of it at each end, which matches the 0.55 at
  // which add_slot centres the first row.
  const float length = (static_cast<float>(rows) + 0.1F) * kSlotPitch;
  const Vec2 rim{0.16, 0.24};

  // A short list gets a short card, hanging from the same top edge.
  const Vec2 size{kPanelSize.x, std::min(kPanelSize.y, length + rim.y)};
  // Moves the card up by half of what it lost in height. With 8 items it is 3.348 + 0.24 = 3.588
  // high and moves up by 0.706, which leaves its top edge at 2.07, as for a full card.
  const Vec2 at = kPanelPlace + (kPanelSize - size) / 2.F;
  Object& panel = kit::image(ui, std::string(kind.panel), "Kit/Panel", at, size).set_active(false);
  auto& window = panel.add<ScrollView>(size - rim, ScrollView::Axis::Vertical);
  window.content = panel.add_child("List");
  window.content_length = length;
  dressup.PanelArray1.emplace_back(panel);

  for (int item = 1; item <= items; ++item) {
    (dressup.*kind.slots).emplace_back(add_slot(*window.content, dressup, entry, item));
    // The icons member is optional. Where a category has one, icons and slots share an index, the
    // item's number less one.
    if (kind.icons) (dressup.*kind.icons).push_back(load_sprite(fashion::icon_path(kind, item)));
  }
  // Makes one entry per item, for the first layer only, and only where that layer keeps positions.
  if (const auto positions = kind.layers.front().positions) (dressup.*positions).resize(items);
}

void add_group(Object& ui, Dressup& dressup, const Group& group) {
  // Must be read before this group's panel is stored, so that the first group gets 0 and the top
  // tab place. The panel opens on the same ground: it is active only while the list is still
  // empty.
  const auto index = static_cast<float>(dressup.PanelArray.size());
  Object& panel = kit::panel(ui, group.name, kPanelPlace, kPanelSize).set_active(dressup.PanelArray.empty());
  dressup.PanelArray.emplace_back(panel);
  for (int i = 0; const Entry& entry : group.entries) {
    const Category& kind = category(entry.kind);
    const std::div_t place = std::div(i++, kColumns);
    // A last row that is not full is centred by its own count. Of eight tiles, the last two get
    // in_row = 2 and stand at -0.54 and 0.54. The 2.0 below matters, since whole-number division
    // would put them at 0 and 1.08.
    const int in_row = std::min(kColumns, static_cast<int>(group.entries.size()) - place.quot * kColumns);
    const Vec2 at{(place.rem - (in_row - 1) / 2.0) * kSlotPitch, 1.55 - 1.52 * place.quot};
    Object& tile = quiet(kit::button(panel, fmt::format("{}_btn", kind.panel), "Contest/Category", at,
                                     call(dressup, "SelectionPanel_controller")));
    kit::image(tile, "Icon", fashion::icon_path(kind, entry.picture), {0, 0.17}).set_scale(kIconScale);
    kit::title(tile, "Caption", entry.caption, {0, -0.47}, 0.18).get<Label>().fit_width = 0.88F;
    add_item_panel(ui, dressup, entry);
  }

  Object& tab = quiet(kit::button(ui, fmt::format("{}_btn", group.name), "Kit/Tab", {kTabsX, kTopTabY - 0.86F * index},
                                  call(dressup, "ButtonPanel_controller")));
  kit::image(tab, "Icon", fashion::icon_path(category(group.picture), group.item)).set_scale(0.86);
  tab.add<TabLight>().panel = panel;
  dressup.ButtonArray.emplace_back(tab);
}

}  // namespace

void contest_dress_up(Object& scene) {
  const kit::Stage stage = kit::stage(scene, "Contest/DressingRoom");
  // The backdrop drops its old picture on a change, just as the doll's layers do.
  fashion::hold_one_picture(stage.backdrop).rename("Bg");
  auto& dressup = kit::controller<Dressup>(scene);
  fashion::fill_wardrobe(dressup);
  auto& prices = dressup.object().add<coins>();
  prices.starting_price = 50;
  prices.price_difference = 10;

  Object& character = scene.add_child("Character", {-2.138, -0.926}).set_scale(0.3);
  // The dais is a child of the figure, so it keeps to her place and scale.
  kit::sprite(fashion::doll(character, fashion::Side::Player, kFigureInCharacter, kFigureScale), "Dais",
              "Contest/Dais");
  kit::twinkles(scene, "Twinkles", {-2.3, 0.4}, {5.6, 4.4});
  kit::sparkles(scene, "Sparkles", {-2.1, -0.3});

  Object& ui = stage.ui;
  // The table lives only until the loop ends, so nothing built from it may keep a reference to a
  // Group or an Entry.
  for (const Group& group : menu()) add_group(ui, dressup, group);
  // Shares its place with the first group's tab, so it starts inactive.
  dressup.Back_btn =
      quiet(kit::round_button(ui, "Back_btn", "Back", Hue::Lilac, {kTabsX, kTopTabY}, call(dressup, "Panel_Close")))
          .set_active(false);
  kit::round_button(ui, "Home_Button", "Home", Hue::Berry, kit::kTopLeft, call(dressup, "Home"));
  Object& next = kit::button(ui, "Next_Button", "Kit/Next", {4.79, -2.28}, call(dressup, "Next")).set_scale(0.76);
  // Not wrapped in quiet(), which would clear this sound.
  kit::breathe(next).get<Button>().sound = "kit/whoosh";
  fashion::store_button(ui, dressup);
  fashion::purchase_popups(ui, dressup);
  fashion::store_popup(ui, dressup, "unlockitem");

  kit::sound(stage.sounds, "Button sound", "kit/pop");
  for (int n = 1; n <= 6; ++n) {
    kit::sound(stage.sounds, fmt::format("Button sound{}", n), fmt::format("contest/wear{}", n));
  }
}

}  // namespace pyxo::scenery
