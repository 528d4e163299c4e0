/*
 * Turns touches and mouse presses on a collider into scale tweens, sounds, looks, messages and
 * events, one press at a time. `on_frame` waits for a press that nothing nearer blocks and hands
 * it to `coHandleButtonPress`, which follows that finger until it lifts. Meanwhile `buttonDown`
 * keeps other presses out, and `rest_scale_` holds the size to return to, even if the press is cut
 * off.
 */
#include "workshop/tap_button.h"

namespace pyxo::workshop {

int SpriteCollection::id_of(std::string_view name) const {
  const auto entry = std::ranges::find_if(sprites, [&](const Sprite* each) { return each && each->name == name; });
  return entry == sprites.end() ? -1 : static_cast<int>(entry - sprites.begin());
}

void TapButton::UpdateSpriteIds() {
  // An empty name gives `kNoSprite`. An unknown one gives -1, the same value, so `feedback` leaves
  // the look alone in both cases.
  const auto id_of = [this](const std::string& name) {
    return name.empty() ? kNoSprite : object().get<SpriteCollection>().id_of(name);
  };
  buttonDownSpriteId = id_of(buttonDownSprite);
  buttonUpSpriteId = id_of(buttonUpSprite);
  buttonPressedSpriteId = id_of(buttonPressedSprite);
}

void TapButton::on_enable() {
  // A press that was cut off never reaches its last line, and with the flag still set `on_frame`
  // would ignore the button from then on.
  buttonDown = false;
  // A press that was cut off by deactivation would otherwise leave the button a size larger each time.
  if (rest_scale_ && !press_.running()) object().set_scale(*std::exchange(rest_scale_, {}));
}

void TapButton::on_start() {
  if (!viewCamera) viewCamera = object().nearest_above<Camera>();
  if (!viewCamera) viewCamera = main_camera();
  sprite = object().try_get<SpriteCollection>();
  if (!object().try_get<Collider>()) object().add<BoxCollider>();
  const bool has_sound = !buttonDownSound.empty() || !buttonPressedSound.empty() || !buttonUpSound.empty();
  if (has_sound) object().get_or_add<AudioSource>();
}

void TapButton::on_frame() {
  if (buttonDown || !viewCamera) return;
  for (const Touch& touch : input().touches()) {
    if (touch.phase != Touch::Phase::Began || !in_front_at(touch.screen)) continue;
    press_ = run(coHandleButtonPress(touch.finger));
    return;
  }
  const Pointer& pointer = input().pointer();
  if (pointer.pressed && in_front_at(pointer.screen)) press_ = run(coHandleButtonPress(kMouse));
}

std::optional<PressResponse> TapButton::press_response() const {
  PressResponse response{.ready = !buttonDown};
  if (!ActionDown.empty()) response.actions.push_back({targetObject, ActionDown});
  if (!ActionUp.empty()) response.actions.push_back({targetObject, ActionUp, itemNumber});
  return response;
}

std::optional<Hit> TapButton::hit_at(Vec2 screen) const {
  auto* collider = object().try_get<Collider>();
  return collider && collider->live() ? collider->cast(viewCamera->ray_through(screen)) : std::nullopt;
}

bool TapButton::in_front_at(Vec2 screen) const {
  const std::optional<Hit> own = hit_at(screen);
  // The ray stops 0.01 short of the button's own hit, so the button does not block itself: with a
  // hit at 10, whatever lies nearer than 9.99 takes the press.
  return own && !ray_cast(viewCamera->ray_through(screen), own->distance - 0.01F);
}

std::optional<Vec2> TapButton::held_at(int fingerId) {
  if (fingerId == kMouse) return input().pointer().held ? std::optional(input().pointer().screen) : std::nullopt;
  for (const Touch& touch : input().touches()) {
    if (touch.finger == fingerId && touch.phase != Touch::Phase::Ended) return touch.screen;
  }
  return std::nullopt;
}

Routine TapButton::coHandleButtonPress(int fingerId) {
  buttonDown = true;
  bool buttonPressed = true;
  // While a size is still on record, the object's present scale may be an enlarged one and must
  // not become the new rest size.
  const Vec3 defaultScale = rest_scale_.value_or(object().scale());
  // The tween runs first, so sound, look and `ActionDown` follow the touch by about `scaleTime`.
  co_await coScale(defaultScale, 1, targetScale);
  feedback(buttonDownSound, buttonDownSpriteId);
  Action{targetObject, ActionDown}.send();
  ButtonDownEvent.raise(*this);

  while (const std::optional<Vec2> screen = held_at(fingerId)) {
    const bool over = hit_at(*screen).has_value();
    if (buttonPressed && !over) {
      co_await coScale(defaultScale, targetScale, 1);
      feedback(buttonUpSound, buttonUpSpriteId);
      ButtonUpEvent.raise(*this);
    } else if (!buttonPressed && over) {
      co_await coScale(defaultScale, 1, targetScale);
      feedback(buttonDownSound, buttonDownSpriteId);
      ButtonDownEvent.raise(*this);
    }
    buttonPressed = over;
    if (buttonPressed) ButtonAutoFireEvent.raise(*this);
    co_await next_frame();
  }

  // A pointer that slid off has had its up event in the loop, so a release out there is no click
  // and sends nothing.
  if (buttonPressed) {
    co_await coScale(defaultScale, targetScale, 1);
    feedback(buttonPressedSound, buttonPressedSpriteId);
    Action{targetObject, ActionUp, itemNumber}.send();
    ButtonUpEvent.raise(*this);
    ButtonPressedEvent.raise(*this);
    // The handlers just called may have switched the object off. `buttonDown` stays set during the
    // wait, which also holds off the next press.
    if (object().active_in_scene()) co_await LocalWaitForSeconds(pressedWaitTime);
    feedback({}, buttonUpSpriteId);
  }
  buttonDown = false;
}

Routine TapButton::coScale(Vec3 defaultScale, float startScale, float endScale) {
  if (targetScale == 1) co_return;
  rest_scale_ = defaultScale;
  const double t0 = game_clock().real_time;
  for (double elapsed = 0; elapsed + Clock::kRounding < scaleTime; elapsed = game_clock().real_time - t0) {
    // Growing from 1 to 1.1 in 0.05 seconds, the factor is 1.05 after 0.025.
    object().set_scale(defaultScale * glm::mix(startScale, endScale, elapsed / scaleTime));
    co_await next_frame();
  }
  // Frames rarely land on the end time, so the exact final scale is set here.
  object().set_scale(defaultScale * endScale);
  if (endScale == 1) rest_scale_.reset();
}

Routine TapButton::LocalWaitForSeconds(float duration) {
  if (duration > 0) co_await real_seconds(duration);
}

void TapButton::PlaySound(const std::string& source) const {
  if (!source.empty() && object().try_get<AudioSource>()) play_once(source, object());
}

void TapButton::feedback(const std::string& sound, int sprite_id) const {
  PlaySound(sound);
  if (sprite_id != kNoSprite) sprite->set_sprite_id(sprite_id);
}

}  // namespace pyxo::workshop
