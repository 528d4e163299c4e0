#pragma once

#include "christmas/item_picker.h"
#include "scenes/kit/kit.h"

/// What both Christmas scenes are built from: the room, her face, and the tabs with their panels.
namespace pyxo::scenery::parlour {

/// One view of the room. The places are those of the furniture in assets/art/christmas/room.svg.
struct View {
  const char* backdrop;
  Vec2 camera;  ///< Before the zoom-out.
  float furniture_scale;
  Vec2 window;
  Vec2 tree;
  Vec2 hearth;
};

/// Adds the room, the zoomed-in camera, the sounds, the confetti and the button that leads back.
kit::Stage furnish(Object& scene, const View& view, Component& controller, Signal<>& zooming_out);
/// A round button that waits off the stage for the celebration.
void add_exit(Object& ui, std::string name, std::string_view icon, Hue hue, float y, Action action);

/// Makeup is baked this much larger than the face frame, for the close-up, where the face frame's origin is here.
inline constexpr float kCloseUpScale = 1.45F;
inline constexpr Vec2 kCloseUpFace{2.184, 0.2};

/// "Face": her features, and a renderer for each kind of makeup. They take the orders 3 to 6.
Object& add_face(Object& parent, Vec2 at);

/// The catalogue's "Christmas/<prefix>1" and onwards.
christmas::Sprites items_of(std::string_view sprite_prefix);
/// A template for the items of a category that fly from the finger. It starts small.
Object& holder(Object& templates, std::string name, const christmas::Category& category, int order);

/// The tabs and panels of a scene.
class Wardrobe {
 public:
  struct Layout {
    int tab_columns;
    float panel_x;
    Vec2 cell;
    const char* lock_cover;
  };

  Wardrobe(Object& scene, Component& controller, const Layout& layout);

  /// Adds "<name>_Button" and "<name>_Panel", and fills the category's fields. The handlers are those that begin
  /// with the name in lower case. The first panel starts open.
  void add(std::string_view name, const christmas::Category& category);

 private:
  void add_tab(std::string_view name, const christmas::Category& category);
  void add_item(const kit::ItemPanel& panel, const std::string& handler, const christmas::Category& category,
                int number);

  Component& controller_;
  Layout layout_;
  Object& canvas_;
  int tabs_ = 0;
};

}  // namespace pyxo::scenery::parlour
