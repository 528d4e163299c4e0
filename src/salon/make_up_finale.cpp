/*
 * Ends the make-up with a photo. `FrameNextBtn` runs once: it sends the tools away, plays the
 * magic, copies the character and the covers, and then brings the frame in and offers the next
 * button. The copies are made only after the magic, and the later steps change the copied eyes,
 * not the original ones.
 */
#include "engine/render/mesh.h"
#include "salon/close_up.h"
#include "salon/make_up.h"
#include "salon/masking.h"
#include "shell/blink_animation.h"

namespace pyxo::salon {
namespace {

constexpr const char* kLipsContainer = "Cont_LipstickMasking";
constexpr const char* kEyesContainer = "Cont_ESMasking";
/// By how much the character's orders are raised in the photo.
constexpr int kRaise = 62;

// The copy is made beside its original and only then handed to the holder.
Object& copy_under(Object& original, Object& holder) {
  Object& copy = original.copy_into(original.parent());
  copy.set_parent(holder);
  return copy;
}

// The originals are hidden so that the covers don't show twice. The order is set outright, not
// raised as the character's orders are.
Object& move_covers(Object& covers, std::string_view container, int order) {
  Object& copy = copy_under(covers, find(container));
  covers.set_active(false);
  for (const Object* piece : copy.children()) piece->child(0).get<MeshRenderer>().order = order;
  return copy;
}

}  // namespace

// Needs a chosen character, since `character_ - 1` is used as an index.
void MakeUp_Script::copy_into_frame() {
  Instant_LipMasking = LipsMasking;
  Obj_LipsMasking = move_covers(*LipsMasking, kLipsContainer, 67);
  Instant_ESMasking = ES_Masking;
  Obj_ESMasking = move_covers(*ES_Masking, kEyesContainer, 65);
  *std::array{&Instant_Char1, &Instant_Char2, &Instant_Char3, &Instant_Char4}.at(character_ - 1) =
      half_body(character_);
  Object& copy = copy_under(*half_body(character_), *Frame);
  photo_of(character_) = copy;

  const Object& hair = copy.child(close_up::kHair);
  // The hair is drawn by two renderers, and both need the frame's mask.
  hair.renderer().mask = hair.child(0).renderer().mask = Frame->child(0).set_active(true).get<SpriteMask>();
  // Equal raises keep the layers' order among themselves: 2 and 5 become 64 and 67.
  copy.renderer().order += kRaise;
  for (const Object* layer : copy.children()) layer->renderer().order += kRaise;
  for (const int parent : {close_up::kHair, close_up::kEyes}) copy.child(parent).child(0).renderer().order += kRaise;
}

Routine MakeUp_Script::FrameNextBtn() {
  // `character_` is tested first because `begin_finale` marks the finale as begun.
  if (character_ == 0 || !begin_finale(kSlides)) co_return;
  Masking_Script::glide(*HD_Lipstick, kLipstickSlide.hidden, 0.3);
  Masking_Script::glide(*EyeShadowBrush, kBrushSlide.hidden, 0.3);
  co_await cast_magic();
  co_await seconds(0.3 + 0.4);

  copy_into_frame();
  co_await seconds(0.05);

  const Handle<Object> eyes = photo_of(character_)->child(close_up::kEyes);
  // Without this the blink could replace the open eyes loaded next.
  eyes->remove<BlinkAnimation>();
  eyes->renderer().load(close_up::open_eyes(character_));
  eyes->child(0).show();
  co_await seconds(0.05);

  play_sound("SS_Sound");
  DimScreen->set_active(true);
  Frame->show().child(1).show();
  Frame->move_to(kFramePlace, 0.35).ease(Ease::OutBounce);
  Frame->scale_to(kFrameScale, 0.35).ease(Ease::OutSine);
  // The covers travel for the same 0.35 s as the frame, to arrive together with it.
  for (const char* container : {kLipsContainer, kEyesContainer}) {
    find(container).move_to(kCoversPlace, 0.35).ease(Ease::Linear);
    find(container).scale_to(Vec3(kCoversScale), 0.35).ease(Ease::Linear);
  }
  co_await seconds(0.35);

  pop_cartoon_frame(kCartoonScale);
  co_await seconds(0.64);
  NextBtn->set_active(true);
}

}  // namespace pyxo::salon
