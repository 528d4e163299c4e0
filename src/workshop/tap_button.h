#pragma once

#include "engine/input/collider.h"
#include "shell/prelude.h"

namespace pyxo::workshop {

/// Named looks for a sprite renderer, which a `TapButton` switches between by number.
class SpriteCollection : public Component {
 public:
  std::vector<const Sprite*> sprites;

  /// -1 for a name that none of the sprites has.
  int id_of(std::string_view name) const;
  void set_sprite_id(int id) const { object().renderer().sprite = sprites.at(id); }
};

/// A button in the world: it tests the pointer against its object's collider, and sends handlers' names to a
/// target. Switched off, it starts no new press, but one in hand runs to its end.
class TapButton : public Component {
 public:
  using Event = Signal<TapButton&>;
  static constexpr int kNoSprite = -1;

  /// Left empty, the nearest camera above the button, or else the main one.
  Handle<Camera> viewCamera;

  /// Read only by `UpdateSpriteIds`.
  std::string buttonDownSprite = "button_down";
  std::string buttonUpSprite = "button_up";
  std::string buttonPressedSprite = "button_up";
  /// The argument of the `ActionUp` message.
  int itemNumber = 0;

  /// The look and the clip for going down, for sliding off or coming back up, and for a click.
  int buttonDownSpriteId = kNoSprite;
  int buttonUpSpriteId = kNoSprite;
  int buttonPressedSpriteId = kNoSprite;
  std::string buttonDownSound;
  std::string buttonUpSound;
  std::string buttonPressedSound;

  Handle<Object> targetObject;
  /// Sent when a press starts, and on a release over the button. Either may be rewritten at any time.
  std::string ActionDown;
  std::string ActionUp;

  Event ButtonPressedEvent;
  Event ButtonAutoFireEvent;  ///< Every frame in which the button is held with the pointer over it.
  Event ButtonDownEvent;
  Event ButtonUpEvent;

  /// How much the button grows while held; exactly 1 switches the tweens off. The times are real seconds.
  float targetScale = 1.1;
  float scaleTime = 0.05;
  float pressedWaitTime = 0.3;

  void UpdateSpriteIds();

  void on_enable() override;
  void on_start() override;
  void on_frame() override;
  std::optional<PressResponse> press_response() const override;

 private:
  static constexpr int kMouse = -1;

  Routine coHandleButtonPress(int fingerId);
  Routine coScale(Vec3 defaultScale, float startScale, float endScale);
  static Routine LocalWaitForSeconds(float duration);
  void PlaySound(const std::string& source) const;
  void feedback(const std::string& sound, int sprite_id) const;

  std::optional<Hit> hit_at(Vec2 screen) const;
  bool in_front_at(Vec2 screen) const;
  /// Where the finger or the mouse is, for as long as it is held.
  static std::optional<Vec2> held_at(int fingerId);

  Handle<SpriteCollection> sprite;
  bool buttonDown = false;
  RoutineHandle press_;
  /// The scale to go back to, while a press has the button at another.
  std::optional<Vec3> rest_scale_;
};

}  // namespace pyxo::workshop
