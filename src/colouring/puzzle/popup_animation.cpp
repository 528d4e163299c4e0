/*
 * Animates pop-ups as they open and close, and lets an object appear only every n-th time. A
 * pop-up either slides between its resting place and the origin, or scales its content while the
 * background fades. Either way, closing ends by switching the object off.
 */
#include "colouring/puzzle/popup_animation.h"

#include "colouring/puzzle/sound.h"

namespace pyxo::colouring {

void PopupAnimation::on_create() {
  rest_at(object().world_position());
  object().add<AudioSource>();
  // `PlaySfxSound` does nothing for an object without a source.
  object().child(0).add<AudioSource>();
}

void PopupAnimation::rest_at(Vec2 place) {
  initialPositionX = place.x;
  initialPositionY = place.y;
}

void PopupAnimation::stop_moving() {
  // Without this, a closing that is still under way would switch off a pop-up that has just been
  // opened again.
  stop_routines();
  tweens().kill_all_of(object());
  if (content) tweens().kill_all_of(*content);
}

void PopupAnimation::OnShow() {
  stop_moving();
  PlaySfxSound(&object(), openSound);
  if (animationType == PopupAnimationType::moveRight) {
    object().move_to(Vec3(0), 0.5).delay(0.1).in_real_time();
    return;
  }
  content->set_scale(0);
  FadeBackground(true);
  run(ContentScaleAnimation(true));
}

void PopupAnimation::OnHide() {
  stop_moving();
  PlaySfxSound(&object(), closeSound);
  if (animationType == PopupAnimationType::moveRight) {
    const Vec2 rest{initialPositionX, initialPositionY};
    object().move_to(rest, 0.5).in_real_time().then([this] { object().set_active(false); });
    return;
  }
  FadeBackground(false);
  run(ContentScaleAnimation(false));
}

Wait PopupAnimation::scale_content(float scale, double duration) const {
  content->scale_to(scale, duration).in_real_time();
  return real_seconds(duration);
}

Routine PopupAnimation::ContentScaleAnimation(bool isShow) {
  // With an `endScale` of 1, opening goes 0, 1, 1.2, 1 and closing goes 1, 1.2, 1, 0. Both take
  // 0.5 seconds, as long as the background's fade.
  const float swollen = endScale + 0.2F;
  co_await scale_content(isShow ? endScale : swollen, 0.2);
  co_await scale_content(isShow ? swollen : endScale, 0.1);
  // The call itself starts the scaling. Only closing waits for it, since the object must stay
  // active until the content has shrunk.
  const Wait settled = scale_content(isShow ? endScale : 0, 0.2);
  if (!isShow) {
    co_await settled;
    content->set_scale(0);
    object().set_active(false);
  } else if (isWin) {
    for (int star = 0; star < 3; ++star) {
      co_await seconds(0.5);
      PlaySound::play(starsSound, true);
    }
  }
}

void PopupAnimation::FadeBackground(bool isShow) const {
  background->object().tint_to({0, 0, 0, isShow ? backgroundEndAlpha : 0}, 0.5).in_real_time();
}

void PopupAnimation::PlaySfxSound(const Object* object, const std::string& clip) {
  auto* source = object ? object->try_get<AudioSource>() : nullptr;
  if (!source) return;
  if (!source->playing()) source->clip = clip;
  PlaySound::PlaySfx(*source, false);
}

void CPShow::on_enable() {
  int& counter = ShowManager::Instance().counter;
  // The lower bound of 1 keeps the remainder from dividing by zero. With an interval of 3, the
  // counts 1 and 2 hide the object, and 3 shows it and starts over.
  const bool due = ++counter % std::max(interval, 1) == 0;
  if (due) counter = 0;
  cPObject->set_active(due);
}

}  // namespace pyxo::colouring
