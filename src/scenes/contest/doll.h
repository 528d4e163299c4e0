#pragma once

#include "contest/categories.h"

/// What the contest's two scenes share. The doll's sprites are "Doll/<stock>/<name>": those of the head are in the
/// face frame, all others in the figure frame, and so no item needs moving.
namespace pyxo::scenery::fashion {

/// Items are numbered from 1.
int item_count(const contest::Category& category);
std::string icon_path(const contest::Category& category, int item);
const Sprite* worn_sprite(const contest::Category& category, const contest::Layer& layer, int item);
/// A further piece of an item, such as the "_back" of a hairstyle; nothing when it has none.
const Sprite* piece_of(const Sprite* item, std::string_view ending);

/// Frees each picture that a layer stops showing: the whole wardrobe, tried on, would fill the memory.
Object& hold_one_picture(Object& layer);

void fill_wardrobe(contest::Wardrobe& wardrobe);

enum class Side { Player, Rival };

/// The figure with all its layers. The player's starts plain, in nothing that the wardrobe holds, so that she looks
/// the same in both scenes whatever has not been chosen. The rival starts dressed.
Object& doll(Object& character, Side side, Vec2 at, float scale);

}  // namespace pyxo::scenery::fashion
