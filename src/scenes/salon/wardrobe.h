#pragma once

#include "salon/looks.h"
#include "scenes/kit/kit.h"

/// The whole figure, as the selection and the dress-up both show it.
namespace pyxo::scenery::wardrobe {

/// The names in a folder, from "<word>_1" up to the last that the catalogues have.
std::vector<std::string> items_in(std::string_view folder, std::string_view word);
std::vector<std::string> items_of(salon::Category category);

/// Where a category's sprites have their pivot, in the figure's frame.
Vec2 anchor_of(salon::Category category);
void fill_places(salon::ItemPlaces& places);

/// What a child of a figure draws if it is not a category's layer.
enum class Feature { Face, Eyes, Earrings, Shadow };

/// A mermaid in her own clothes. The features take, in order, the children that the layers leave free.
Object& figure(Object& parent, int character, const salon::Layers& layers, const std::vector<Feature>& features);

}  // namespace pyxo::scenery::wardrobe
