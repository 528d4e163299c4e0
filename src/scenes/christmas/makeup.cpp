/*
 * Builds the close-up makeup scene in dependency order. The room comes first, because it yields
 * the camera that the controller needs and the stage that the exit buttons hang from. Then the
 * wardrobe fills each category's sprites, panel and scroll list, and only after that can the
 * flying-item templates be made, since parlour::holder takes its picture from the front of a
 * category's sprite list.
 */
#include "christmas/makeup.h"

#include "scenes/christmas/christmas_scenes.h"
#include "scenes/christmas/parlour.h"

namespace pyxo::scenery {
namespace {

using Makeup = christmas::Christmas_Makeup_Script;

constexpr parlour::View kCloseUp{.backdrop = "Christmas/RoomNear",
                                 .camera = {0.1, 0.55},
                                 .furniture_scale = 1.3,
                                 .window = {0.4, 0.8},
                                 .tree = {5.2, -3.05},
                                 .hearth = {-4.15, -2.75}};

// The order is the layout: two to a row, so the tenth entry, Necklace, gets std::div(9, 2) and
// stands in the second column of the fifth row. The first entry's panel starts open, which is why
// the stars are aimed at its kind below.
constexpr std::pair<const char*, Makeup::Kind> kTabs[] = {
    {"Blushon", Makeup::Blush},     {"EyeShadow", Makeup::EyeShadow},      {"Lens", Makeup::Lenses},
    {"EyeLash", Makeup::Eyelashes}, {"EyeBrow", Makeup::Eyebrows},         {"Sticker", Makeup::Sticker},
    {"Lips", Makeup::Lips},         {"Glitter_Lips", Makeup::GlitterLips}, {"Earing", Makeup::Earrings},
    {"Necklace", Makeup::Necklace},
};

}  // namespace

void christmas_makeup(Object& scene) {
  auto& makeup = kit::controller<Makeup>(scene);
  const kit::Stage stage = parlour::furnish(scene, kCloseUp, makeup, makeup.zooming_out());
  makeup.camera = stage.camera;

  parlour::Wardrobe wardrobe(
      scene, makeup, {.tab_columns = 2, .panel_x = -2.03, .cell = {1.14, 1.28}, .lock_cover = "Christmas/BaubleLock"});
  // The name also picks the handlers: "Lips" leads to "lips_button" and "lips_panel_work".
  for (const auto& [name, kind] : kTabs) wardrobe.add(name, makeup.category(kind));

  Object& character = scene.add_child("Character");
  kit::sprite(character, "Portrait", "Christmas/Portrait", parlour::kCloseUpFace, 2);
  parlour::add_face(character, parlour::kCloseUpFace);
  character.add_child(std::string(Makeup::kEarrings.container));
  character.add_child(std::string(Makeup::kNecklace.container));

  Object& templates = kit::templates(scene);
  makeup.earing_inst = parlour::holder(templates, "Earing_Holder", makeup.category(Makeup::Earrings), 8);
  makeup.necklace_inst = parlour::holder(templates, "Necklace_Holder", makeup.category(Makeup::Necklace), 7);

  kit::sparkles(character, "Star_Particle1", {}, 0.75);
  kit::sparkles(character, "Star_Particle2", {}, 0.75);
  Makeup::aim_stars(kTabs[0].second);

  parlour::add_exit(stage.ui, "Next", "Next", Hue::Mint, 1.04, call(makeup, "next_btn"));
  parlour::add_exit(stage.ui, "Home", "Home", Hue::Berry, 0, call(makeup, "home_btn"));
}

}  // namespace pyxo::scenery
