#include "salon/dress_up.h"
#include "shell/blink_animation.h"

namespace pyxo::salon {
namespace {

// The orders of the character in the photo: of her body, of her children 0 to 12, and of the items in the nine
// containers that follow those. Her shadow is left behind.
constexpr int kBodyOrder = 55;
constexpr std::optional<int> kLayerOrders[] = {57, 60, 60, 59, std::nullopt, 62, 63, 61, 58, 53, 56, 65, 57};
constexpr int kContainerOrders[] = {60, 59, 61, 62, 53, 60, 62, 56, 65};

void raise_into_photo(const Object& copy) {
  copy.renderer().order = kBodyOrder;
  int child = 0;
  for (const std::optional<int> order : kLayerOrders) {
    SpriteRenderer& layer = copy.child(child++).renderer();
    layer.order = order.value_or(layer.order);
  }
  for (const int order : kContainerOrders) {
    for (const Object* item : copy.child(child++).children()) item->renderer().order = order;
  }
}

}  // namespace

Routine DressUp_Script::FrameNextBtn() {
  if (character_ == 0 || !begin_finale(kSlides)) co_return;
  find("Light").show().fade_to(0, 5.5);
  co_await cast_magic();
  co_await seconds(0.1);

  const Handle<Object> copy = photo_of(character_) = figure(character_)->copy_into(figure(character_)->parent());
  copy->set_parent(find("CharInstantiate_Container"));
  raise_into_photo(*copy);
  copy->child(kEyesLayer).get<BlinkAnimation>().set_enabled(false);
  co_await seconds(0.05);

  copy->set_active(false).set_position({-0.06, -0.1});
  copy->child(kEyesLayer).renderer().load(open_eyes_path(character_));
  co_await seconds(0.2);

  play_sound("SS_Sound");
  Frame->set_active(true);
  co_await seconds(0.04);

  const Vec2 frame_place(-0.028, -0.016);
  Frame->move_to(frame_place, 0.2).ease(Ease::OutBounce);
  Frame->scale_to({1.154784, 1.089247}, 0.2).ease(Ease::OutSine);
  Frame->child(0).set_position({0.02128766, 0.061}).set_scale({0.8667119, 0.7809498});
  co_await seconds(0.2);

  DimScreen->set_active(true);
  Frame->child(1).set_position({0.02128766, 0.026}).set_scale({0.8667119, 0.8652588}).show();
  // A tween, so that it wins over the last frame of the one above.
  Frame->scale_to({0.9394339, 0.9749965}, 0);
  copy->set_active(true).set_scale(0.9316986);
  co_await seconds(0.05);

  copy->scale_to(0.6623944, 0.2).ease(Ease::Linear);
  Frame->move_to(frame_place, 0.25).ease(Ease::OutBounce);
  Frame->scale_to(kFrameScale, 0.25).ease(Ease::OutSine);
  co_await seconds(0.25);

  pop_cartoon_frame(kCartoonScale);
  co_await seconds(0.54 + 0.2);
  NextBtn->set_active(true);
}

}  // namespace pyxo::salon
