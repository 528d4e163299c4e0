#pragma once

#include "colouring/puzzle/show_hidable.h"
#include "scenes/kit/kit.h"

/// What the puzzle's scenes are built from.
namespace pyxo::scenery::puzzle {

using namespace colouring;

/// The places of canvases and effects within the layer "UI", above a scene's own canvas.
inline constexpr int kConfettiOrder = 5;
inline constexpr int kPopUpOrder = 10;
inline constexpr int kLoadingOrder = 20;

/// The stage, with all the services that last from one of the puzzle's scenes to the next.
kit::Stage stage(Object& scene, std::string_view backdrop);

/// The sprite of a part of a level's picture: a colour id, "Lines", "Reference" or "Icon".
std::string picture_path(int level, std::string_view part);
/// How many colours each picture has, from that of level 1 on. A colour's region is the sprite named for its id.
std::vector<int> picture_colours();
/// A level's finished picture in a frame of that side. The frame's first child is the picture.
Object& framed_picture(Object& parent, std::string name, int level, Vec2 at, float side);

/// Lets the buttons below an object click through the puzzle's sound service, which the player can switch off.
void click_through_service(Object& top);

/// Makes a pop-up of the kit's into one of the puzzle's panels.
template <class Panel>
Panel& as_panel(const kit::Popup& popup) {
  auto& panel = popup.root.add<Panel>();
  panel.anim = popup.root.add<PanelAnimator>();
  panel.anim->card = popup.card;
  return panel;
}

/// Lets a panel that opens over another take the place of its card, under the one veil.
void stack(ShowHidable& upper, ShowHidable& lower);

/// A cross on the corner of a card.
Button& close_button(Object& card, Action action);

/// The settings panel. Add it after whatever it is to cover.
ShowHidable& settings_panel(Object& ui);

}  // namespace pyxo::scenery::puzzle
