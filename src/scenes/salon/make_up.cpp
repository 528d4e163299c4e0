/*
 * Builds the vanity, where a close-up of the chosen face is made up. Each character gets a half
 * body whose layers for lips, eye shadow, blush and sticker start hidden and without a sprite. The
 * panels offer the items, and the photo's frame and covers wait on an easel that moves when the
 * dimmed screen appears. The panels need the script's SideMainPanel, and the photo and the perfume
 * its DimScreen, so studio::furnish comes first.
 */
#include "salon/make_up.h"

#include "salon/close_up.h"
#include "scenes/salon/salon_scenes.h"
#include "scenes/salon/studio.h"
#include "scenes/salon/vanity.h"
#include "scenes/salon/wardrobe.h"

namespace pyxo::scenery {
namespace {

using salon::MakeUp_Script;
using vanity::kFacePlace;
using enum vanity::Order;
namespace close_up = salon::close_up;

/// Where the eyebrows' and the blushes' sprites have their pivots, in the face's frame.
const Vec2 kEyebrowAnchor{0.048, 0.636};
// Used both for the sprite on the face and for the script's list of places, which have to agree.
const Vec2 kBlushAnchor{0, -0.16};

// Stacks one character's close-up from sprites whose orders decide what covers what. The names of
// the children are how they can be found later. The body is returned inactive, so the characters
// can share one place.
Object& half_body(Object& scene, int character) {
  // Builds the path of a character's own sprite: "Body" for character 2 gives
  // "Half_Char2/HalfChar2_Body".
  const auto own = [&](const char* name) { return fmt::format("Half_Char{0}/HalfChar{0}_{1}", character, name); };
  const close_up::Defaults& defaults = close_up::defaults_of(character);
  Object& body = kit::sprite(scene, fmt::format("HalfChar{}", character), own("Body"), kFacePlace, kBody);

  Object& hair = kit::sprite(body, "Hair", defaults.hair, {}, kHair);
  // The shadow is the hair's own sprite, moved down a little and tinted faintly, so it fits any
  // hair that both are given.
  kit::sprite(hair, "HairShadow", defaults.hair, {0, -0.045}, kHairShadow).renderer().color = rgb(0x6b2d5c, 0.13);
  Object& eyes = kit::sprite(body, "Eyes", close_up::open_eyes(character), {}, kEyes);
  kit::sprite(eyes, "EyeOverlay", own("Glints"), {}, kPaint);
  // A reference, so that the swap changes the blink's own list. The search result is used
  // unchecked: the picture of the shut eyes has to be among the frames, as the same pointer that
  // load_sprite returns.
  std::vector<const Sprite*>& frames = kit::blink(eyes, close_up::shut_eyes(character)).animArray;
  // The brush expects the blink to be the first frame.
  std::swap(frames.front(), *std::ranges::find(frames, load_sprite(close_up::shut_eyes(character))));
  Object& brows = kit::sprite(body, "EyeBrows", defaults.eyebrows, defaults.eyebrow_place, kPaint);
  // "clear" leaves the second pair as it was, so it stays out of sight.
  kit::sprite(brows, "SecondEyeBrows", defaults.eyebrows, {}, kPaint).hide();
  kit::sprite(body, "Sticker", "", {0.58, -0.2}, kSticker).set_scale(MakeUp_Script::kStickerScale).hide();
  kit::sprite(body, "Blush", "", kBlushAnchor, kPaint).hide();
  kit::sprite(body, "Earrings", own("Earrings"), {}, kHair + 1);
  kit::sprite(body, "Lips", "", {}, kLips).hide();
  kit::sprite(body, "EyeShadow", "", {}, kEyeShadow).hide();
  return body.set_scale(vanity::kFaceScale).set_active(false);
}

void add_panels(MakeUp_Script& script) {
  const Vec2 place{3.36, -0.2};
  constexpr float kHeight = 4.5F;
  Object& side = *script.SideMainPanel;
  // Adds one shelf, keeps its card in MainPanel_Array and returns its list, which the caller
  // stores where it belongs.
  const auto add = [&](const char* word, const char* folder, const char* handler, bool clearable) -> ScrollView& {
    const kit::ItemPanel panel = studio::shelf(side, fmt::format("{}_Panel", word), place, kHeight, script,
                                               {wardrobe::items_in(folder, word), handler, clearable});
    script.MainPanel_Array.emplace_back(panel.card);
    return panel.list;
  };
  // Braces are evaluated from left to right, so the cards enter MainPanel_Array in this order too.
  // The lipsticks and the stickers follow them.
  script.Main_Panelscroll = {add("EyeShadow", "EyeShadowFold/", "EyeShadow_fun", false),
                             add("EyeBrow", "EyeBrowFolder/", "EyeBrows_fun", true),
                             add("BlushOn", "BlushOn_Folder/", "BlushOn_fun", true)};
  // A bare container instead of a shelf, because the lipsticks differ by character: it holds one
  // shelf for each.
  script.Lipstick_Panel = script.MainPanel_Array.emplace_back(side.add_child("Lipstick_Panel", place));
  for (int character = 1; character <= salon::kCharacters; ++character) {
    const kit::ItemPanel set =
        studio::shelf(*script.Lipstick_Panel, fmt::format("Char{}_Lipsticks", character), {}, kHeight, script,
                      {wardrobe::items_in(close_up::lipstick_folder(character), "Lipstick"), "Lipstick_fun", false});
    // The four sets lie on the same spot, so they all start inactive and the right one can be
    // turned on.
    set.card.set_active(false);
    script.Lipstick_ScrollPanel.emplace_back(set.list);
  }
  script.Sticker_Panelscroll = add("Sticker", "MakeUp_Stickers/", "Stickers_fun", true);
  // One place for each item, so that an item's index is valid here too. The places are equal
  // because the sprites share a pivot.
  script.EyeBrow_Pos.assign(wardrobe::items_in("EyeBrowFolder/", "EyeBrow").size(), kEyebrowAnchor);
  script.BlushOn_Pos.assign(wardrobe::items_in("BlushOn_Folder/", "BlushOn").size(), kBlushAnchor);

  for (int row = 0; const char* word : {"Lipstick", "EyeShadow", "EyeBrow", "BlushOn", "Sticker"}) {
    // The tabs run down from 1.6 in steps of 0.89, so the fifth stands at 1.6 - 0.89 * 4 = -1.96.
    studio::add_tab(script, word, {4.86, 1.6 - 0.89 * row++});
  }
  studio::open_first(script, *script.Lipstick_Panel);
}

/// Takes the easel to the middle of the stage when its own object appears.
class EaselMover : public Component {
 public:
  Handle<Object> easel;

  // Runs when the object that holds this component is enabled, here the dimmed screen, so no other
  // code has to start the move.
  void on_enable() override { easel->move_to(Vec2(0), 0.35); }
};

/// The frame and the containers of the covers start around the face, and shrink to the photo by the same factor. The
/// finale moves them along different curves, which would slide the covers off the face; so they start in their final
/// places, on an easel that carries them together.
void add_photo(Object& scene, MakeUp_Script& script) {
  constexpr float kShrink = 0.8F;
  Object& easel = scene.add_child("Easel", {kFacePlace.x, 0});
  // The component sits on the dimmed screen and only refers to the easel, since it is the screen's
  // appearance that starts the move.
  script.DimScreen->add<EaselMover>().easel = easel;
  const auto add = [&](const std::string& name, Vec2 final_place, Vec2 final_scale) -> Object& {
    Object& holder = studio::photo_holder(easel, name + "_Holder", final_place, final_scale);
    // Starts at 1 / 0.8 = 1.25 times its final size and already in its final place, so that
    // shrinking is all that remains.
    return holder.add_child(name, final_place).set_scale(final_scale / kShrink);
  };
  for (const char* name : {"Cont_LipstickMasking", "Cont_ESMasking"}) {
    add(name, MakeUp_Script::kCoversPlace, Vec2(MakeUp_Script::kCoversScale));
  }
  Object& frame = add("Frame", MakeUp_Script::kFramePlace, MakeUp_Script::kFrameScale);
  frame.add<SpriteRenderer>(load_sprite("Salon/Frame")).order = studio::kFrameOrder;
  // The mask has the same sprite as the picture, so what it cuts out matches the picture's
  // outline.
  frame.add_child("Mask").set_active(false).add<SpriteMask>(load_sprite("Salon/Blossom"));
  kit::sprite(frame, "Picture", "Salon/Blossom", {}, studio::kPictureOrder).hide();
  script.Frame = frame.hide();
}

void add_perfume(Object& scene, const kit::Stage& stage, MakeUp_Script& script) {
  // It stands further back than the dimmed screen, which keeps presses from it.
  Object& perfume = kit::sprite(scene, "Perfume", "Salon/Perfume", {}, 0).set_position(Vec3(-3.42, -2.62, 2));
  // The centre lies 1 back, nearer than the perfume at 2. The collider goes with the dimmed
  // screen, so the perfume can be pressed until that appears.
  script.DimScreen->add<BoxCollider>(Rect::around({}, kit::kStageSize)).centre.z = 1;
  auto& mist = kit::particles(perfume, "Mist", "Kit/Sparkle", {0.12, 0.86},
                              {.burst = 22,
                               .life = {0.5, 1},
                               .direction = {10, 50},
                               .speed = {1, 4},
                               .size = {0.3, 0.7},
                               .drag = 2.5,
                               .tints = {kWhite, rgb(0xff8fbf), kit::kLilac}})
                   .particles();
  workshop::TapButton& tap = kit::on_tap(perfume, call(script, "LoseIt_fun"));
  // Emptied so that the button's own press sound doesn't mix with the spritz added below.
  tap.buttonDownSound.clear();
  // The capture refers to the particles themselves and not to the local name, so it stays valid
  // after this function returns, as long as the mist exists.
  tap.ButtonPressedEvent.subscribe(mist, [&mist](workshop::TapButton&) { mist.play(); });
  kit::sound(stage.sounds, "LoseIt_Sound", "salon/spritz");
}

}  // namespace

void make_up(Object& scene) {
  const kit::Stage stage = kit::stage(scene, "Salon/Vanity");
  auto& script = kit::controller<MakeUp_Script>(scene);
  studio::furnish(scene, stage, script,
                  {MakeUp_Script::kSlides,
                   {{2.18, -2.56}, {5.9, 2.2}},
                   kFacePlace,
                   MakeUp_Script::kCartoonScale,
                   "Salon/GardenFriends"});
  kit::twinkles(scene, "Twinkles", {kFacePlace.x, 0.4}, {5.4, 4}, -2);
  for (int character = 1; character <= salon::kCharacters; ++character) {
    // Characters are numbered from 1 here, as in the names of their sprites.
    script.half_body(character) = half_body(scene, character);
  }
  vanity::add_rubbing(scene, script);
  add_panels(script);
  add_photo(scene, script);
  add_perfume(scene, stage, script);
}

}  // namespace pyxo::scenery
