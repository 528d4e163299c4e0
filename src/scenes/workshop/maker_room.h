#pragma once

#include "scenes/kit/kit.h"
#include "workshop/maker.h"

namespace pyxo::scenery {

/// Sorting orders in a making scene, from back to front.
namespace maker_order {
inline constexpr int kAppliance = 1;
inline constexpr int kBowl = 3;
inline constexpr int kLayers = 4;
inline constexpr int kSpoon = 9;
inline constexpr int kBowlFront = 10;
inline constexpr int kStream = 12;
inline constexpr int kItem = 20;
inline constexpr int kBars = 30;
inline constexpr int kHint = 40;
}  // namespace maker_order

/// What falls out of an ingredient.
struct Flow {
  enum class Kind { Liquid, Grains };

  std::string name;
  Kind kind;
  std::string_view particle;
  Vec2 mouth;       ///< In the item's own space.
  float direction;  ///< Degrees in the world, while the item is tipped.
  float speed = 1.2;
  float floor = -0.95;  ///< The world y at which it lands.
};

struct Ingredient {
  const char* name;
  std::string_view sprite;
  Vec2 rest;  ///< Where the maker brings it. It waits off the stage on that side.
};

/// Builds the parts that the five making scenes share, and binds them to the maker.
class MakerRoom {
 public:
  MakerRoom(Object& scene, workshop::Maker& maker, std::string_view backdrop);

  /// "Bowl" and its indicator, waiting below the stage. `rest_y` is where the maker will stand it.
  Object& bowl(std::string_view look, float rest_y);
  /// Something in the bowl; later layers lie on earlier ones. One starts at scale 0, the other transparent.
  Object& growing_layer(const char* name, std::string_view sprite, Vec2 at = {}) const;
  Object& fading_layer(const char* name, std::string_view sprite) const;

  /// An item with its shadow and its indicator, which is named after it with "_Ind" unless a name is given.
  Object& ingredient(const Ingredient& item, const char* indicator_name = nullptr) const;
  static Object& flow(Object& item, const Flow& flow);
  /// "Bar" with a button for each colour, and the colours' bottles.
  void colour_choice(std::initializer_list<const char*> colours) const;
  /// A spoon, above the stage.
  Object& spoon(const char* name) const;
  /// "Spoon_Ind" with its paused loop. `rest` is the local position to which a grab puts it back.
  void spoon_indicator(const char* tween_id, Vec2 rest) const;
  void progress_bar(const char* name, const char* mask) const;
  /// A hand that taps at a `TapButton` while that is switched on, where the maker shows no hint of its own.
  static void tap_hint(Object& button, Object& parent, Vec2 at);

  /// "Next_Button" off the stage, with "Home_Button" below it.
  void finish_buttons() const;
  void sound(const char* name, const char* clip) const { kit::looping_sound(stage_.sounds, name, clip); }

 private:
  /// A hidden arrow over an object, with as many sparkles as children.
  static void indicator(Object& over, std::string name, Vec2 at, int children = 0);
  Object& colour_bottle(std::string_view colour) const;

  Object& scene_;
  workshop::Maker& maker_;
  kit::Stage stage_;
  Object* layers_ = nullptr;
};

}  // namespace pyxo::scenery
