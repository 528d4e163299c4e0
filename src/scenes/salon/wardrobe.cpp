/*
 * Builds a character as a half body whose children are clothing layers and features such as the
 * face and eyes. The place of each child among its siblings matters: `figure` creates them
 * strictly in index order, following the indices that the caller's `Layers` gives. `anchor_of`
 * supplies the positions both for those layers and for the tables of `fill_places`, so the two
 * agree.
 */
#include "scenes/salon/wardrobe.h"

#include "salon/dress_up.h"

namespace pyxo::scenery::wardrobe {
namespace {

using salon::Category;
using salon::DressUp_Script;

// Among the orders of the clothes, which run from 0 for the wings to 12 for the crown.
constexpr int kShadowOrder = -1;
// Clothes slot in between these orders: one at 3 would cover the body but stay behind the face.
constexpr int kBodyOrder = 2;
constexpr int kFaceOrder = 4;
constexpr int kEyesOrder = 5;

// The layer is created even when there is nothing to show, because a skipped child would shift the
// indices of those after it. Clothes that call for the full body start hidden, since `figure`
// draws the half body.
void add_layer(Object& figure, Category category, int character) {
  const std::string path = salon::default_path(category, character);
  kit::sprite(figure, DressUp_Script::layer_name(category, character), path, anchor_of(category),
              DressUp_Script::flight_of(category).order)
      .set_shown(!path.empty() && salon::traits(category).body != salon::Body::Full);
}

void add_feature(Object& figure, Feature feature, int character) {
  // For character 2, "Face" becomes "Char2Full/FaceChar2".
  const auto own = [&](const char* name) { return fmt::format("Char{0}Full/{1}Char{0}", character, name); };
  switch (feature) {
    case Feature::Face: kit::sprite(figure, "Face", own("Face"), {}, kFaceOrder); break;
    case Feature::Earrings: kit::sprite(figure, "Earrings", own("Earrings"), {}, kFaceOrder); break;
    case Feature::Shadow: kit::sprite(figure, "Shadow", "Kit/Shadow", {0, -2.6}, kShadowOrder).set_scale(1.4); break;
    case Feature::Eyes:
      // Each at a pace of her own, so that the four do not blink together.
      kit::blink(kit::sprite(figure, "Eyes", salon::open_eyes_path(character), {}, kEyesOrder), own("ShutEyes")).time +=
          0.011F * static_cast<float>(character);
      break;
  }
}

}  // namespace

std::vector<std::string> items_in(std::string_view folder, std::string_view word) {
  // Nothing is put between folder and word, so the folder has to bring its own closing slash.
  const auto path_of = [&](int number) { return fmt::format("{}{}_{}", folder, word, number); };
  std::vector<std::string> names;
  for (const Sprite* item : kit::numbered_sprites(path_of)) names.push_back(item->name);
  return names;
}

std::vector<std::string> items_of(Category category) {
  return items_in(salon::traits(category).folder, salon::traits(category).word);
}

Vec2 anchor_of(Category category) {
  switch (category) {
    case Category::Necklace: return {0, 1.4};
    case Category::Glasses: return {0, 2.1};
    case Category::Crown: return {0, 2.8};
    default:
      // Only the wings have no place to fly to. They grow from between the shoulders.
      return DressUp_Script::flight_of(category).place.value_or(Vec2(0, 1));
  }
}

// Each table holds one entry per item, all equal to the category's anchor: five crowns would give
// five times (0, 2.8). The tables are alike in type, so keep their order when editing.
void fill_places(salon::ItemPlaces& places) {
  const auto table = [](Category category) { return std::vector(items_of(category).size(), anchor_of(category)); };
  places = {table(Category::Necklace), table(Category::Glasses), table(Category::Crown)};
}

Object& figure(Object& parent, int character, const salon::Layers& layers, const std::vector<Feature>& features) {
  Object& body = kit::sprite(parent, fmt::format("Character{}", character),
                             salon::body_path(salon::Body::Half, character), {}, kBodyOrder);
  auto feature = features.begin();
  // Each pass adds one child. If the layers held indices 0 and 2 and the features were Face and
  // Eyes, the children would be layer, Face, layer, Eyes. The indices must be distinct and below
  // the total, so that the free places match the features in number.
  for (int child = 0; child < std::ssize(layers.values) + std::ssize(features); ++child) {
    const auto* category = std::ranges::find(salon::kCategories, child, [&](Category each) { return layers[each]; });
    category != salon::kCategories.end() ? add_layer(body, *category, character)
                                         : add_feature(body, *feature++, character);
  }
  return body;
}

}  // namespace pyxo::scenery::wardrobe
