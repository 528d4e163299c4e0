/*
 * Lets a dragged tool rub cover pieces away. Grabbing the brush shuts the eyes, dragging narrows
 * the collider to the tip, and each piece touched raises a count in `MakeUp_Script`, which calls
 * `finish` when there are enough. Letting go undoes the grab but keeps the count.
 */
#include "salon/masking.h"

#include "salon/close_up.h"
#include "salon/make_up.h"
#include "shell/blink_animation.h"

namespace pyxo::salon {
namespace {

struct Box {
  Vec3 centre;
  Vec3 size;
};

struct ToolBoxes {
  Box tip;
  Box whole;
};

const ToolBoxes kLipstickBoxes{{{-0.004299105, 1.497794, 0}, {0.2122595, 0.3615485, 0}},
                               {{0.02654255, 0.205977, 0}, {1.205763, 2.945184, 0}}};
const ToolBoxes kBrushBoxes{{{-0.2164398, 2.873042, 0}, {0.4372934, 0.2467141, 0.2}}, {{0, 0, 0}, {1.53, 5.93, 0.2}}};

// Any tool not named `kBrushTool` gets the lipstick's boxes.
void shape_collider(Object& tool, Box ToolBoxes::*which) {
  const Box& box = (tool.name() == kBrushTool ? kBrushBoxes : kLipstickBoxes).*which;
  auto& collider = tool.get_or_add<BoxCollider>();
  collider.centre = box.centre;
  collider.size = box.size;
}

}  // namespace

void Masking_Script::fit_collider(Object& tool) { shape_collider(tool, &ToolBoxes::whole); }

// The script is looked up on arrival, because `begin_rubbing` adds it after the glide has started.
// The tool must outlive the move.
void Masking_Script::glide(Object& tool, Vec2 to, double seconds) {
  tool.move_to(to, seconds).ease(Ease::Linear).then([&tool] {
    if (auto* rubbing = tool.try_get<Masking_Script>()) rubbing->pos = tool.world_position();
  });
}

void Masking_Script::finish() {
  // The script is about to go, so the eyes are opened here and not left to `released`.
  if (held()) shut_eyes(false);
  object().remove<BoxCollider>();
  destroy();
}

void Masking_Script::dragged() { shape_collider(object(), &ToolBoxes::tip); }

void Masking_Script::released() {
  snap_back();
  fit_collider(object());
  shut_eyes(false);
}

void Masking_Script::shut_eyes(bool shut) const {
  const std::optional<int> character = chosen_character();
  if (object().name() != kBrushTool || !character) return;
  auto& makeup = find<MakeUp_Script>();
  Object& eyes = makeup.half_body(*character)->child(close_up::kEyes);
  eyes.renderer().load(shut ? close_up::shut_eyes(*character) : close_up::open_eyes(*character));
  // Hidden for open eyes too: `follow_blink` shows it again once `brush_held` is false.
  eyes.child(0).hide();
  makeup.brush_held(*character) = shut;

  // The animation runs on while it is off. Its first frame is the blink, and the others hold the eyes open.
  auto& blink = eyes.get<BlinkAnimation>();
  blink.set_enabled(!shut);
  // Entry 0 stays the blink; the others take the sprite just loaded, shut or open.
  for (std::size_t i = 1; i < blink.animArray.size(); ++i) blink.animArray[i] = eyes.renderer().sprite;
}

void Masking_Script::on_contact(Collider& other) {
  log::info("1");
  Object& piece = other.object();
  if (piece.tag != kLipstickTag && piece.tag != kEyeShadowTag) return;
  log::info("2");
  // A piece counts once, however long the tip stays on it.
  other.set_enabled(false);
  piece.set_active(false);
  auto& makeup = find<MakeUp_Script>();
  ++(piece.tag == kLipstickTag ? makeup.Count : makeup.Count2);
}

}  // namespace pyxo::salon
