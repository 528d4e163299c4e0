/*
 * Builds the dressing room around one DressUp_Script. The figures of the characters stand on the
 * same spot, all inactive, with an empty container for each kind of clothing. Hidden templates
 * give the items their place and drawing order, shelves with tabs offer them, and a photo frame
 * waits for the end. The shelves hang on the script's SideMainPanel, so studio::furnish runs
 * before they are added.
 */
#include "salon/dress_up.h"

#include "scenes/salon/salon_scenes.h"
#include "scenes/salon/studio.h"
#include "scenes/salon/wardrobe.h"

namespace pyxo::scenery {
namespace {

using salon::Category;
using salon::DressUp_Script;
using enum Category;

// The figures, the templates, the light and the twinkles all take their place from here, so they
// move together when it changes.
const Vec2 kFigurePlace{-1.1, -0.38};
constexpr float kFigureScale = 0.89F;

void add_figures(Object& scene, DressUp_Script& script) {
  // In the photo, hair and glasses get one order, so the glasses have to come later in the tree.
  constexpr Category kContainers[] = {Dress, Shoes, Necklace, Hair, Wings, Tops, Glasses, Tail, Crown};
  for (int character = 1; character <= salon::kCharacters; ++character) {
    using enum wardrobe::Feature;
    Object& figure = wardrobe::figure(scene, character, DressUp_Script::kLayers, {Face, Shadow, Eyes, Earrings});
    // The containers get their names from the category and the character, so the script can find
    // them by the same function.
    for (const Category category : kContainers) figure.add_child(DressUp_Script::container_name(category, character));
    script.figure(character) = figure.set_position(kFigurePlace).set_scale(kFigureScale).set_active(false);
  }
}

void add_templates(Object& scene, DressUp_Script& script) {
  constexpr int kFlyingOrder = 20;
  Object& templates = kit::templates(scene);
  for (const Category category : salon::kCategories) {
    // The flight tells which field of the script holds the template, and how the item is drawn.
    const DressUp_Script::Flight& flight = DressUp_Script::flight_of(category);
    // A visit's first dress keeps its template's order.
    const int order = flight.from_pointer && category != Dress ? kFlyingOrder : flight.order;
    // The anchor is in the figure's frame, so it is scaled like the figure before the figure's
    // place is added. Without that the item would miss its spot on the body.
    script.*flight.original = kit::sprite(templates, fmt::format("{}_Instantiate", salon::traits(category).word), "",
                                          kFigurePlace + wardrobe::anchor_of(category) * kFigureScale, order)
                                  .set_scale(0.15)
                                  .hide();
  }
}

void add_panels(DressUp_Script& script) {
  // The tabs stand in two staggered columns: clothes on the right, and what goes with any of them on the left.
  struct Tab {
    Category category;
    const char* handler;
    Vec2 at;
  };
  const Tab tabs[] = {
      {Dress, "Dressup_fun", {4.86, 1.64}},      {Shoes, "Shoes_fun", {4.86, 0.7}},
      {Tops, "Tops_fun", {4.86, -0.24}},         {Tail, "Tail_fun", {4.86, -1.18}},
      {Wings, "Wings_fun", {4.86, -2.12}},       {Hair, "Hair_fun", {4.02, 1.17}},
      {Crown, "Crown_fun", {4.02, 0.23}},        {Glasses, "Glasses_fun", {4.02, -0.71}},
      {Necklace, "Necklace_fun", {4.02, -1.65}},
  };
  // Card and list are appended together, so the same index in both arrays means the same category,
  // in the order of the table above.
  for (const Tab& tab : tabs) {
    const std::string_view word = salon::traits(tab.category).word;
    studio::add_tab(script, word, tab.at);
    const kit::ItemPanel panel = studio::shelf(*script.SideMainPanel, fmt::format("{}_Panel", word), {2.52, -0.26},
                                               4.75, script, {wardrobe::items_of(tab.category), tab.handler});
    script.MainPanel_Array.emplace_back(panel.card);
    script.Main_Panelscroll.emplace_back(panel.list);
  }
  // The front card is the dress panel, as Dress heads the table; moving that row would open
  // another panel.
  studio::open_first(script, *script.MainPanel_Array.front());
}

void add_photo(Object& scene, DressUp_Script& script) {
  kit::sprite(scene, "Light", "Salon/Light", {kFigurePlace.x, 0}, 30).hide();
  Object& holder = studio::photo_holder(scene, "Photo", {-0.028, -0.016}, DressUp_Script::kFrameScale);
  Object& frame = kit::sprite(holder, "Frame", "Salon/Frame", {-0.8, 0}, studio::kFrameOrder);
  script.Frame = frame.set_scale(1.4).set_active(false);
  // One order below the picture, so the picture covers the flash once it is shown.
  kit::sprite(frame, "Flash", "Salon/Flash", {}, studio::kPictureOrder - 1);
  kit::sprite(frame, "Picture", "Salon/Seaside", {}, studio::kPictureOrder).hide();
  // An empty object over the photo's place. It belongs to the scene and not to the frame, so it
  // doesn't take on the frame's scale.
  scene.add_child("CharInstantiate_Container", studio::kPhotoPlace + Vec2(0.067, 0.01)).set_scale(1.12);
}

}  // namespace

void dress_up(Object& scene) {
  const kit::Stage stage = kit::stage(scene, "Salon/DressingRoom");
  auto& script = kit::controller<DressUp_Script>(scene);
  studio::furnish(scene, stage, script,
                  {DressUp_Script::kSlides,
                   {{1.34, -2.75}, {5.9, 2.27}},
                   kFigurePlace,
                   DressUp_Script::kCartoonScale,
                   "Salon/SeaFriends"});
  kit::twinkles(scene, "Twinkles", {kFigurePlace.x, 0.2}, {4.4, 4.4}, -2);
  wardrobe::fill_places(script);
  add_figures(scene, script);
  add_templates(scene, script);
  // Reads SideMainPanel, which has to be set by now.
  add_panels(script);
  add_photo(scene, script);
}

}  // namespace pyxo::scenery
