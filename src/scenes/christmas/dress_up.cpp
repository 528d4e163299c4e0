/*
 * Builds the Christmas dress-up scene in code and wires it to its controller. The controller comes
 * first, because the furniture, the wardrobe and the exits are all given it. Then come the stage,
 * the tabs, the character, the lists of make-up items and the holders for worn things, whose
 * handles the controller keeps.
 */
#include "christmas/dress_up.h"

#include "christmas/makeup.h"
#include "scenes/christmas/christmas_scenes.h"
#include "scenes/christmas/parlour.h"

namespace pyxo::scenery {
namespace {

using DressUp = christmas::Christmas_Dressup_Script;
using Makeup = christmas::Christmas_Makeup_Script;

/// At first she stands to the right of the banner, and so can have the whole height of the stage.
constexpr parlour::View kFullLength{.backdrop = "Christmas/RoomFar",
                                    .camera = {-2.7, 0.26},
                                    .furniture_scale = 1,
                                    .window = {0, 0.7},
                                    .tree = {-2.75, -2.3},
                                    .hearth = {-5.35, -1.8}};

// The tabs are added to the wardrobe in this order.
constexpr std::pair<const char*, DressUp::Kind> kTabs[] = {
    {"Dress", DressUp::Dress}, {"Hair", DressUp::Hair},   {"Cap", DressUp::Cap},
    {"Scarf", DressUp::Scarf}, {"Shoes", DressUp::Shoes},
};

// A scarf lies below the earrings and a cap above them. The holders for dress, hair and shoes use
// 20, which puts them over all three.
constexpr int kScarfOrder = 9;
constexpr int kEarringsOrder = 11;
constexpr int kCapOrder = 12;
constexpr int kFlyingOrder = 20;

// Adds the body in its jumper, socks and own hair, then a face with places for jewellery, and last
// the containers for landings.
void add_character(Object& scene) {
  Object& character = scene.add_child("Character");
  kit::sprite(character, "Body", "Christmas/Body", {}, 2);
  kit::sprite(character, "Character_Dress", "Christmas/Jumper", {}, DressUp::kDressOrder);
  kit::sprite(character, "Character_Shoes", "Christmas/Socks", {}, DressUp::kShoesOrder);

  // Jewellery has its pivot where it lands in the close-up. The necklace comes before any hair, and so lies under it.
  Object& face = parlour::add_face(character, kit::kFaceOnFigure).set_scale(kit::kFaceScale / parlour::kCloseUpScale);
  // The slot is a position in the close-up, so the face's position there is taken off to get an
  // offset from the face: a slot equal to `kCloseUpFace` would land on the face's origin. The
  // sprite has no picture yet and starts hidden.
  kit::sprite(face, "Character_Necklace", "", Makeup::kNecklace.slot - parlour::kCloseUpFace, DressUp::kHairOrder)
      .hide();
  kit::sprite(face, "Character_Earings", "", Makeup::kEarrings.slot - parlour::kCloseUpFace, kEarringsOrder).hide();
  kit::sprite(character, "Character_Hair", "Christmas/OwnHair", kit::kFaceOnFigure, DressUp::kHairOrder);

  // Each landing names a container, which starts as a child without a sprite.
  for (const christmas::Landing& landing : DressUp::kLandings) character.add_child(std::string(landing.container));
}

// Fills the controller's arrays with the make-up items, one array for each kind.
void list_makeup(DressUp& dress_up) {
  using parlour::items_of;
  dress_up.blushon_array = items_of("blush-on-");
  dress_up.earing_array = items_of("earing-");
  dress_up.necklace_array = items_of("necklace-");
  dress_up.lips_array = items_of("lips-");
  // The glitter lipsticks share the array and follow the plain ones. With 5 entries there already,
  // the first glitter would have index 5.
  std::ranges::copy(items_of("lips-glitter-"), std::back_inserter(dress_up.lips_array));
  dress_up.lens_array = items_of("eye-lens-");
  dress_up.eyebrow_array = items_of("eye-brow-");
  dress_up.eyeshade_array = items_of("Eye-Shadow-");
  dress_up.eyelash_array = items_of("eye-lashes-");
  dress_up.sticker_array = items_of("sticker-");
}

}  // namespace

void christmas_dress_up(Object& scene) {
  auto& dress_up = kit::controller<DressUp>(scene);
  const kit::Stage stage = parlour::furnish(scene, kFullLength, dress_up, dress_up.zooming_out());
  // The controller gets the camera that `furnish` made for the stage.
  dress_up.camera = stage.camera;

  parlour::Wardrobe wardrobe(
      scene, dress_up, {.tab_columns = 1, .panel_x = -2.9, .cell = {1.2, 1.33}, .lock_cover = "Christmas/TagLock"});
  // The wardrobe and the holders below both take their categories from the controller, so a kind
  // means the same in each.
  for (const auto& [name, kind] : kTabs) wardrobe.add(name, dress_up.category(kind));
  add_character(scene);
  list_makeup(dress_up);

  Object& templates = kit::templates(scene);
  // A holder is made under the templates object, from the category that its kind names.
  const auto holder = [&](const char* name, DressUp::Kind kind, int order) -> Object& {
    return parlour::holder(templates, name, dress_up.category(kind), order);
  };
  dress_up.dress_inst = holder("Dress_Holder", DressUp::Dress, kFlyingOrder);
  dress_up.hair_inst = holder("Hair_Holder", DressUp::Hair, kFlyingOrder);
  dress_up.shoes_inst = holder("Shoes_Holder", DressUp::Shoes, kFlyingOrder);
  // The scarf and the cap keep orders of their own, so that the earrings stay between them.
  dress_up.scarf_inst = holder("Scarf_Holder", DressUp::Scarf, kScarfOrder);
  dress_up.cap_inst = holder("Cap_Holder", DressUp::Cap, kCapOrder);

  // The exits stand about 1.2 apart, from 1.16 down to -2.46. Each calls the controller by a name,
  // which has to match one that it handles.
  parlour::add_exit(stage.ui, "Home", "Home", Hue::Berry, 1.16, call(dress_up, "home"));
  parlour::add_exit(stage.ui, "Replay", "Restart", Hue::Mint, -0.06, call(dress_up, "replay"));
  parlour::add_exit(stage.ui, "Rate", "Star", Hue::Gold, -1.27, call(dress_up, "rate"));
  parlour::add_exit(stage.ui, "More", "Games", Hue::Lilac, -2.46, call(dress_up, "more"));
}

}  // namespace pyxo::scenery
