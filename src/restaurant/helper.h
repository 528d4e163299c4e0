#pragma once

#include <functional>
#include <string>

#include "shell/links.h"
#include "shell/prelude.h"

namespace pyxo::restaurant {

/// A marker without behaviour.
class ScaleBtnEffect : public Component {};

/// Acts on a restaurant scene's objects by name, at once or later. A delayed operation looks its object up when the
/// delay is over, which is never in the same frame. Times are seconds.
class Helper : public Component {
 public:
  enum class SelectEffect {
    rotateInLoop,
    scalePingPong,
    shakePositionInLoop,
    shakeScaleInLoop,
    shakeRotationInLoop,
    moveRightInLoop,
    moveLeftInLoop,
    jumpInLoop,
  };
  enum class easeType {
    linear,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
  };
  enum class loopType { loop, none, pingPong };

  /// The scene's first helper.
  static Helper& Instance() { return find<Helper>(); }

  SelectEffect currentEffect{};
  loopType currentloop{};
  std::string RateLink = address_of(Link::StorePage);
  std::string PolicyLink = address_of(Link::MenuPrivacy);
  std::string MoreGameLink = address_of(Link::Publisher);

  /// Leaves a sound that is already playing alone.
  void PlaySound(std::string s_name, double s_time) { run(waitforsound(std::move(s_name), s_time)); }
  void StopSound(std::string s_name, double s_time) { run(waittoStopSound(std::move(s_name), s_time)); }
  void PlayParticle(std::string p_name, double p_time) { run(waitforparticle(std::move(p_name), p_time)); }
  void StopParticle(std::string p_name, double p_time) { run(waittostopParticle(std::move(p_name), p_time)); }
  void SetSortingOrder(std::string s_name, int SortingOrder, double s_time) {
    run(wait_for_order(std::move(s_name), SortingOrder, s_time));
  }
  void AddScaleBtn(std::string name, double time) { run(waitingforScale(std::move(name), time)); }
  void AddDrag(std::string name, double time) { run(waitingforDrag(std::move(name), time)); }
  void SetAlphaColor(std::string name, double time, float alpha) { run(waitingforDrag(std::move(name), time, alpha)); }
  void enable_disable_collider(std::string name, bool flag, double time) {
    run(waitingforDrag(std::move(name), flag, time));
  }
  void enable_disable_objects(Object& go, bool flag, double time) { run(waitforgo(go, flag, time)); }

  static void SetMeshRenderer(std::string_view g_name, bool flag);
  static void SetScale(std::string_view g_name, float scaleX, float scaleY, double time, double setDelay);
  static void IndicationOn(std::string_view name) { find(name).set_scale(1); }
  static void IndicationOff(std::string_view name) { find(name).set_scale(0); }
  static void MoveObjectX(std::string_view name, float posX, double time, double delay);
  static void MoveObjectY(std::string_view name, float posY, double time, double delay);
  static void MoveObject(std::string_view name, float posX, float posY, double time, double delay);
  static void SetParticlePosition(std::string_view ObjectName, std::string_view TargetObjectName);

  /// These turn nothing. After the loop type come three angles and a time; an axis, an angle, a time and a delay;
  /// or an axis, an angle and a speed.
  static void RotateFun(std::string_view, bool, easeType, loopType, float, float, float, double) {}
  static void RotateFun(std::string_view, bool, easeType, loopType, std::string_view, float, double, double) {}
  static void RotateFun(std::string_view, bool, easeType, loopType, std::string_view, float, int) {}

  void CallBackPolicyLink() const;
  void CallBackMoreLink() const;
  void CallBackRateLink() const;
  Handlers handlers() override {
    return {HANDLER(CallBackPolicyLink), HANDLER(CallBackMoreLink), HANDLER(CallBackRateLink)};
  }

 private:
  static Routine after(double delay, std::string name, std::function<void(Object&)> change);
  static Routine waitforsound(std::string s_name, double s_time);
  static Routine waittoStopSound(std::string s_name, double s_time);
  static Routine waitforparticle(std::string p_name, double p_time);
  static Routine waittostopParticle(std::string p_name, double p_time);
  static Routine wait_for_order(std::string s_name, int SortingOrder, double s_time);
  static Routine waitingforScale(std::string name, double time);
  static Routine waitingforDrag(std::string name, double time);
  static Routine waitingforDrag(std::string name, double time, float alpha);
  static Routine waitingforDrag(std::string name, bool flag, double time);
  static Routine waitforgo(Handle<Object> go, bool flag, double time);
};

}  // namespace pyxo::restaurant
