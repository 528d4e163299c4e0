/*
 * Puts make-up on the chosen character's half body. A pressed item loads a sprite onto one of the
 * body's layers, and a lipstick or an eye shadow also brings out its tool and a fresh set of cover
 * pieces. `Masking_Script` raises `Count` and `Count2` as pieces are rubbed away, and `on_frame`
 * ends the rubbing once a count reaches its threshold. `Start` must set `character_` first,
 * because the layers and the saved keys depend on it; at 0 there is no body to draw on.
 */
#include "salon/make_up.h"

#include "salon/close_up.h"
#include "salon/masking.h"
#include "shell/auto_scroll.h"
#include "shell/routes.h"
#include "workshop/tap_button.h"

namespace pyxo::salon {
namespace {

// Indices into `MainPanel_Array`, counted from 0.
constexpr std::size_t kLipstickPanel = 3;
constexpr std::size_t kStickerPanel = 4;

// A tool that is anywhere else, for instance still gliding or in the player's hand, is left alone.
void glide_if_at(Object& tool, Vec2 from, Vec2 to) {
  if (same(tool.position(), {from, 0})) Masking_Script::glide(tool, to);
}

void colour_tool(const Object& tool, const std::string& path) {
  tool.child(0).renderer().load(path);
  tool.child(1).child(0).renderer().load(path);
}

// The pieces stay in sight but can't be touched, so the tool for the lips can't rub the eyelids,
// nor the brush the lips.
void lock_covers(const Object& covers) {
  for (const Object* piece : covers.children()) piece->get<BoxCollider>().set_enabled(false);
}

// Sets both the object and its collider, because `on_contact` switches off both on a piece that is
// rubbed away.
void set_pieces(const Object& covers, bool there) {
  for (Object* piece : covers.children()) piece->set_active(there).get<BoxCollider>().set_enabled(there);
}

// Also serves a change of colour in the middle of the work: a tool that still has its collider and
// script keeps them. After `finish` both are gone and are made anew.
void begin_rubbing(Object& tool, const Studio::Slide& slide, Object& covers) {
  set_pieces(covers.set_active(true), true);
  glide_if_at(tool, slide.hidden, slide.shown);
  if (!tool.try_get<BoxCollider>()) Masking_Script::fit_collider(tool);
  tool.get_or_add<Masking_Script>();
}

// The pieces that were not rubbed away vanish too, so reaching the threshold uncovers the whole
// colour.
void finish_rubbing(Object& tool, const Studio::Slide& slide, const Object& covers) {
  if (auto* rubbing = tool.try_get<Masking_Script>()) rubbing->finish();
  set_pieces(covers, false);
  Masking_Script::glide(tool, slide.shown);
}

}  // namespace

Handlers MakeUp_Script::handlers() {
  return {HANDLER(MainPanel_Btn), HANDLER(Lipstick_fun), HANDLER(EyeShadow_fun), HANDLER(EyeBrows_fun),
          HANDLER(BlushOn_fun),   HANDLER(Stickers_fun), HANDLER(LoseIt_fun),    HANDLER(FrameNextBtn),
          HANDLER(BackLS_Btn),    HANDLER(MainMenu_fun)};
}

// With nobody chosen the panels still slide in, but no body is shown.
Routine MakeUp_Script::Start() {
  character_ = chosen_character().value_or(0);
  if (character_ != 0) {
    half_body(character_)->set_active(true);
    Lipstick_Panel->child(character_ - 1).set_active(true);
    Saving_Work();
  }
  co_await seconds(0.25);
  slide_panels_in(kSlides);
}

// Shows the hair saved for this character, or the default if that string is empty. The layer and
// its child 0 must carry the same sprite.
void MakeUp_Script::Saving_Work() {
  const std::string hair = saved().get_string(look_key(Category::Hair, character_));
  const std::string path = hair.empty() ? close_up::defaults_of(character_).hair : "Makeup_Hair/" + hair;
  layer(close_up::kHair).renderer().load(path);
  layer(close_up::kHair).child(0).renderer().load(path);
}

// The lipstick's tab sends the brush away; the other tabs send the lipstick away.
void MakeUp_Script::MainPanel_Btn() {
  if (selected_object().name() == "Lipstick_Panel_Button") {
    glide_if_at(*EyeShadowBrush, kBrushSlide.shown, kBrushSlide.hidden);
  } else {
    glide_if_at(*HD_Lipstick, kLipstickSlide.shown, kLipstickSlide.hidden);
  }
  // Panels 0 to 2 have their lists in `Main_Panelscroll`, 3 has one for each character, and 4 has
  // the stickers. If no list is found, nothing scrolls.
  const std::optional<std::size_t> panel = open_pressed_tab(0.5, Ease::InOutSine);
  Handle<ScrollView> list;
  if (panel == kLipstickPanel) {
    if (character_ != 0) list = Lipstick_ScrollPanel.at(character_ - 1);
  } else if (panel == kStickerPanel) {
    list = Sticker_Panelscroll;
  } else if (panel && *panel < kLipstickPanel) {
    list = Main_Panelscroll.at(*panel);
  }
  if (list) run(AutoScroll(list, 1, 0, 0.9));
}

// The stem "BlushChar" and character 2 make the key "BlushChar2". If the sprite fails to load, the
// value saved before stays.
Object& MakeUp_Script::apply(int index, const std::string& path, std::string_view key_stem) {
  SpriteRenderer& renderer = layer(index).renderer();
  renderer.load(path);
  if (renderer.sprite) saved().set(fmt::format("{}{}", key_stem, character_), renderer.sprite->name);
  return layer(index);
}

// The key remains, with an empty string as its value.
void MakeUp_Script::forget(std::string_view key_stem) const {
  saved().set(fmt::format("{}{}", key_stem, character_), std::string());
}

void MakeUp_Script::Lipstick_fun() {
  const std::optional<std::string> item = take_pressed_item("PanelSound1");
  if (!item) return;
  lock_covers(*ES_Masking);
  FrameBtn->set_active(true);
  if (character_ != 0) {
    const std::string folder = close_up::lipstick_folder(character_);
    apply(close_up::kLips, folder + *item, "LipstickChar").show();
    // `numbered_name` drops what follows the number, so an item ending in "_3_small" gives a
    // sprite ending in "_3_InCap".
    colour_tool(*HD_Lipstick, folder + numbered_name(*item) + "_InCap");
    // The two are reset together: with `helper` cleared and `Count` still at 48, the next
    // `on_frame` would end the new rubbing at once.
    Count = 0;
    helper = false;
  }
  begin_rubbing(*HD_Lipstick, kLipstickSlide, *LipsMasking);
}

void MakeUp_Script::EyeShadow_fun() {
  const std::optional<std::string> item = take_pressed_item("PanelSound2");
  if (!item) return;
  lock_covers(*LipsMasking);
  FrameBtn->set_active(true);
  if (character_ != 0) layer(close_up::kEyeShadow).show().renderer().load("EyeShadowFold/" + *item);
  colour_tool(*EyeShadowBrush, "EyeShadowFold/" + numbered_name(*item) + "_OnBrush");
  begin_rubbing(*EyeShadowBrush, kBrushSlide, *ES_Masking);
  // The heart is earned by choosing the colour, not by finishing the rubbing.
  run(EyeShadow_Wait());
}

void MakeUp_Script::EyeBrows_fun() {
  const std::optional<std::string> item = take_pressed_item("PanelSound3");
  if (!item || character_ == 0) return;
  Object& brows = layer(close_up::kEyebrows);
  if (*item == kClearItem) {
    const close_up::Defaults& defaults = close_up::defaults_of(character_);
    brows.set_position(defaults.eyebrow_place).renderer().load(defaults.eyebrows);
    forget("EyeBrowChar");
  } else {
    FrameBtn->set_active(true);
    apply(close_up::kEyebrows, "EyeBrowFolder/" + numbered_name(*item), "EyeBrowChar");
    brows.child(0).renderer().sprite = brows.renderer().sprite;
    // Item 3 takes the third place in the table; an item without a place leaves the brows where
    // they are.
    if (const std::optional<Vec2> place = place_in(EyeBrow_Pos, *item)) brows.set_position(*place);
  }
  run(EyeBrow_Wait());
}

// Taking the blush off hides its layer, and counts for the heart just as putting it on does.
void MakeUp_Script::BlushOn_fun() {
  const std::optional<std::string> item = take_pressed_item("PanelSound4");
  if (!item || character_ == 0) return;
  if (*item == kClearItem) {
    layer(close_up::kBlush).hide();
    forget("BlushChar");
  } else {
    FrameBtn->set_active(true);
    Object& blush = apply(close_up::kBlush, "BlushOn_Folder/" + numbered_name(*item), "BlushChar").show();
    if (const std::optional<Vec2> place = place_in(BlushOn_Pos, *item)) blush.move_to(*place, 0.03).ease(Ease::OutSine);
  }
  run(BlushOn_Wait());
}

void MakeUp_Script::Stickers_fun() {
  const std::optional<std::string> item = take_pressed_item("PanelSound2");
  if (!item || character_ == 0) return;
  // A pop still under way would otherwise show the layer again after "clear" has hidden it, or
  // compete with the new pop over the scale.
  sticker_pop_.stop();
  if (*item == kClearItem) {
    layer(close_up::kSticker).hide();
    forget("StickerChar");
  } else {
    FrameBtn->set_active(true);
    apply(close_up::kSticker, "MakeUp_Stickers/" + *item, "StickerChar");
    sticker_pop_ = run(Stickers_Wait());
  }
}

// The scale drops to 0 while the sticker is hidden, so it never flashes at its old size before it
// grows.
Routine MakeUp_Script::Stickers_Wait() {
  const Handle<Object> sticker = layer(close_up::kSticker).hide();
  co_await seconds(0.03);
  sticker->set_scale(0);
  co_await seconds(0.013);
  sticker->show().scale_to(kStickerScale, 0.54).ease(Ease::OutBounce);
}

// The flag is set before the first wait, so a second press during the 0.59 s earns nothing. That
// wait just outlasts the 0.58 s in which `pop_heart` grows the heart.
Routine MakeUp_Script::give_heart(bool* given) {
  if (std::exchange(*given, true)) co_return;
  const Handle<Object> heart = pop_heart();
  co_await seconds(0.59);
  settle_heart(*heart);
}

void MakeUp_Script::on_frame() {
  if (!helper && Count >= kLipstickThreshold) {
    helper = true;
    finish_rubbing(*HD_Lipstick, kLipstickSlide, *LipsMasking);
  }
  if (!helper1 && Count2 >= kEyeShadowThreshold) {
    helper1 = true;
    finish_rubbing(*EyeShadowBrush, kBrushSlide, *ES_Masking);
  }
  if (character_ != 0) follow_blink();
}

// Keeps child 0 of the eyes in step with the blink: hidden with the lids shut, shown with them
// open, and unchanged for any other sprite. While the brush is held, `shut_eyes` has charge of the
// eyes.
void MakeUp_Script::follow_blink() {
  const auto trace = [this](const char* line) {
    if (character_ == 3) log::info("{}", line);
  };
  trace("here1");
  if (brush_held(character_)) return;
  trace("here");
  const Object& eyes = layer(close_up::kEyes);
  if (eyes.renderer().sprite == try_load_sprite(close_up::shut_eyes(character_))) {
    eyes.child(0).hide();
    trace("eyeclose");
  } else if (eyes.renderer().sprite == try_load_sprite(close_up::open_eyes(character_))) {
    eyes.child(0).show();
    trace("eyeOpen");
  }
}

void MakeUp_Script::LoseIt_fun() {
  play_sound("LoseIt_Sound");
  for (const Object* tool : {HD_Lipstick.get(), EyeShadowBrush.get()}) {
    // A tool has no collider before its first use or after `finish`.
    if (auto* collider = tool->try_get<BoxCollider>()) collider->set_enabled(true);
  }
  if (!FrameBtn->active_in_scene()) return;
  FrameBtn->get<workshop::TapButton>().set_enabled(true);
  FrameBtn->get<BoxCollider>().set_enabled(true);
}

Routine MakeUp_Script::BackLS_Btn() {
  dismiss_next_button();
  co_await seconds(0.42);
  leave_by_route("selection");
}

}  // namespace pyxo::salon
