#pragma once

#include "scenes/workshop/props.h"
#include "workshop/recipe.h"

// What makes pouring and stirring look right: streams, level contents, and a spoon that dips in.

namespace pyxo::scenery::making {

enum class Flow { Liquid, Dust, Grains, Chunks };

/// Something that is tipped, and where what falls out of it is to land.
struct Spout {
  Flow flow;
  Vec2 lip;  ///< In the object's own space.
  workshop::Pose pose;
  float scale;
  Vec2 target;  ///< In the world.
};

/// A particle system on `item`, aimed so that it falls from the lip onto the target.
Object& stream(Object& item, std::string name, std::string_view particle, const Spout& spout);

/// Keeps a vessel's contents level, lets them reach the lip as it is tipped, and drains them while `stream` runs.
/// The top of their sprite is where they stand at first.
void keep_level(Object& contents, const Spout& spout, Object& stream);

/// Makes a shrinking mixture gather at the lip of the tipped bowl. Its parent serves no other purpose.
void run_to_lip(Object& mixture, const Object& bowl, Vec2 lip);

/// Hides what of a spoon lies below the bowl's surface, and rings it with a ripple there. The spoon is held between
/// `rest_y` and `top_y`, and never comes out of the mixture there.
void dip(Object& spoon, Vec2 surface, float rest_y, float top_y);

}  // namespace pyxo::scenery::making
