/*
 * Lets scene code change an object it knows only by name, either at once or after a delay. The
 * delayed calls by name start a coroutine that waits in one shared routine, looks the object up
 * and then applies a small change handed in as a function. Tweened moves and scaling instead look
 * the object up immediately and leave the delay to the tween. The link callbacks open addresses
 * kept in the component's fields.
 */
#include "restaurant/helper.h"

#include "engine/input/collider.h"
#include "engine/render/mesh.h"
#include "engine/services/services.h"
#include "workshop/velmo_drag.h"

namespace pyxo::restaurant {

// Both name and change are held by value, since the routine goes on after its caller has returned.
Routine Helper::after(double delay, std::string name, std::function<void(Object&)> change) {
  co_await seconds(delay);
  change(find(name));
}

// Takes a handle where the others take a name, so the object is settled before the wait begins.
Routine Helper::waitforgo(Handle<Object> go, bool flag, double time) {
  co_await seconds(time);
  go->set_active(flag);
}

Routine Helper::waitforsound(std::string s_name, double s_time) {
  return after(s_time, std::move(s_name), [](Object& it) { it.sound().play_if_silent(); });
}

Routine Helper::waittoStopSound(std::string s_name, double s_time) {
  return after(s_time, std::move(s_name), [](Object& it) { it.sound().stop(); });
}

Routine Helper::waitforparticle(std::string p_name, double p_time) {
  return after(p_time, std::move(p_name), [](Object& it) { it.particles().play(); });
}

Routine Helper::waittostopParticle(std::string p_name, double p_time) {
  return after(p_time, std::move(p_name), [](Object& it) { it.particles().stop(); });
}

Routine Helper::wait_for_order(std::string s_name, int SortingOrder, double s_time) {
  return after(s_time, std::move(s_name), [=](Object& it) { it.renderer().order = SortingOrder; });
}

Routine Helper::waitingforScale(std::string name, double time) {
  return after(time, std::move(name), [](Object& it) { it.add<ScaleBtnEffect>(); });
}

Routine Helper::waitingforDrag(std::string name, double time) {
  return after(time, std::move(name), [](Object& it) { it.add<workshop::VelmoDrag>(); });
}

// Replaces the whole colour, so any tint turns white and only alpha varies.
Routine Helper::waitingforDrag(std::string name, double time, float alpha) {
  return after(time, std::move(name), [=](Object& it) { it.renderer().color = {1, 1, 1, alpha}; });
}

// The place of the bool picks this overload: name, flag, time switches the collider, while name,
// time, alpha sets the colour.
Routine Helper::waitingforDrag(std::string name, bool flag, double time) {
  return after(time, std::move(name), [=](Object& it) { it.get<BoxCollider>().set_enabled(flag); });
}

void Helper::SetMeshRenderer(std::string_view g_name, bool flag) { find(g_name).get<MeshRenderer>().set_enabled(flag); }

void Helper::SetScale(std::string_view g_name, float scaleX, float scaleY, double time, double setDelay) {
  find(g_name).scale_to(Vec2(scaleX, scaleY), time).delay(setDelay);
}

void Helper::MoveObjectX(std::string_view name, float posX, double time, double delay) {
  find(name).move_x_to(posX, time).ease(Ease::Linear).delay(delay);
}

void Helper::MoveObjectY(std::string_view name, float posY, double time, double delay) {
  find(name).move_y_to(posY, time).ease(Ease::OutBack).delay(delay);
}

void Helper::MoveObject(std::string_view name, float posX, float posY, double time, double delay) {
  find(name).move_to(Vec2(posX, posY), time).ease(Ease::Linear).delay(delay);
}

// Copies the position once; the object does not follow the target afterwards.
void Helper::SetParticlePosition(std::string_view ObjectName, std::string_view TargetObjectName) {
  find(ObjectName).set_world_position(find(TargetObjectName).world_position());
}

void Helper::CallBackPolicyLink() const {
  log::info("_Zeph Privacy Policy Link {{{}}}", PolicyLink);
  open_url(PolicyLink);
}

void Helper::CallBackMoreLink() const {
  log::info("_Zeph More Games Link {{{}}}", MoreGameLink);
  open_url(MoreGameLink);
}

void Helper::CallBackRateLink() const { open_url(RateLink); }

}  // namespace pyxo::restaurant
