#pragma once

#include "scenes/workshop/pouring.h"
#include "workshop/colour_maker.h"

namespace pyxo::scenery::making {

/// How an ingredient looks and sounds. Its sprites are "Ingredient/<art>" and the like (assets/sprites/workshop/).
struct Stuff {
  const char* art;
  Flow flow;
  Vec2 lip;
  const char* clip;
  /// Glass, through which its contents show.
  bool clear = true;
};

inline const Stuff kWaxJar{"Wax", Flow::Grains, {-0.24, 0.66}, "workshop/beads"};
inline const Stuff kCoconutBottle{"CoconutOil", Flow::Liquid, {-0.13, 0.76}, "workshop/pour_cream"};
inline const Stuff kOilBottle{"Oil", Flow::Liquid, {-0.05, 1.16}, "workshop/pour_thin"};

/// Builds the parts that the five making scenes share, from the maker's recipe, and binds them to the maker.
class MakerRoom {
 public:
  /// Adds the room, the controls, the bowl and the first stirring. Their sprites are in the folder `look`.
  MakerRoom(Object& scene, workshop::Maker& maker, std::string look);

  /// Something in the bowl; later layers lie on earlier ones. One starts at scale 0, the other transparent.
  void growing_layer(const char* name, std::string_view sprite, Vec2 at = {}) const;
  void fading_layer(const char* name, std::string_view sprite = {}) const;

  /// An item with its contents, stream, sound, shadow and indicator, waiting off the stage. It pours onto the part of
  /// the bowl at `aim_x`. With a `lid`, that is the name of its second child.
  Object& ingredient(const workshop::Ingredient& item, const Stuff& stuff, float aim_x,
                     const char* lid = nullptr) const;
  /// "Bar" with a button for each colour, and the colours' bottles.
  void colour_choice(const workshop::Palette& palette) const;
  /// A stage's spoon, sound and progress bar. Returns the spoon.
  Object& stirring(const workshop::Stirring& stage, std::string_view spoon_sprite) const;

  /// The product's container, off the stage, and the bowl's stream, which falls onto `mouth` in its space.
  Object& container(std::string_view sprite, Vec2 mouth, std::string_view particle = {}) const;
  /// A cap that the maker will switch on, with its hint, which is placed in the space of `jar`.
  void cap_button(Object& cap, const char* handler, Object& jar, Vec2 hint_at) const;

  /// "Next_Button" and "Home_Button": off the stage for a maker that moves them in, or in place and hidden.
  void buttons_off_stage() const;
  void buttons_hidden() const;
  void sound(const std::string& name, const char* clip) const { kit::looping_sound(stage_.sounds, name, clip); }

 private:
  void add_bowl();
  void add_hints() const;
  void add_colour_bottle(const workshop::Colour& colour) const;
  Object& add_buttons(Vec2 at) const;
  /// The middle of what lies in the bowl, in the world, while the bowl stands in its place.
  Vec2 surface() const;

  Object& scene_;
  workshop::Maker& maker_;
  std::string look_;
  kit::Stage stage_;
  Object* bowl_ = nullptr;
  Object* layers_ = nullptr;
};

}  // namespace pyxo::scenery::making
