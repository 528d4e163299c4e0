/*
 * Small behaviours for single objects: a one-time tilt, a drag along a rail, and a bite taken out
 * of food.
 */
#include "shell/small_components.h"

namespace pyxo {
namespace {

void turn(Object& object, float degrees) { object.set_rotation(object.rotation() + Vec3(0, 0, degrees)); }

}  // namespace

void Rotation::on_start() { turn(object(), 5); }

void Rotstion::on_start() { turn(object(), -rotationvalue); }

// For "bg" the height is pinned to 1.06 and x is held within 2.49 of the middle, so a drag to x =
// 3 ends at 2.49.
void DragSelection::dragged() {
  if (object().name() == "bg") object().set_position({std::clamp(object().position().x, -2.49F, 2.49F), 1.06});
}

void FinalScene::AddMask(float x, float y) {
  log::info("Rect Start");
  find("eatingsound").sound().play();
  find("DepthMask").copy_into(world().scene()).set_position({x, y}).set_rotation(0);
}

}  // namespace pyxo
