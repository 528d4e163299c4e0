#include "engine/engine.h"
#include "scenes/kit/kit.h"
#include "scenes/painting/painting_scenes.h"
#include "scenes/painting/toolbars.h"

namespace pyxo::scenery {
namespace {

using View = colouring::GameViewController;
using colouring::RenderTexturePainter;

/// The page of the sketchbook that is drawn on the table.
const Rect kPage{{-3.42, -1.98}, {3.42, 2.22}};
/// As sharp as the rest of the art, which is baked this fine and drawn from a coarser level on a smaller screen.
constexpr float kFinestPage = 180;

/// A dab when the pen meets the page, and a swish while it moves.
class PenSounds : public Component {
 public:
  Handle<Toggle> eraser;
  Handle<AudioSource> dab;
  Handle<AudioSource> brush;
  Handle<AudioSource> rubber;

  void on_frame() override {
    const Pointer& pointer = input().pointer();
    const Vec2 point = pointer.world();
    const bool touching = pointer.held && kPage.contains(point);
    const float moved = glm::distance(point, std::exchange(last_point_, point));
    if (touching && pointer.pressed) dab->play();

    const bool swishing = touching && !pointer.pressed && moved > 0;
    if (swishing) quiet_from_ = game_clock().time + kLinger;
    AudioSource& sound = eraser->is_on() ? *rubber : *brush;
    if (swishing) sound.play_if_silent();
    if (touching && game_clock().time < quiet_from_) return;
    brush->stop();
    rubber->stop();
  }

 private:
  /// Bridges the frames in which a slow hand does not move by a whole pixel.
  static constexpr double kLinger = 0.12;

  Vec2 last_point_{};
  double quiet_from_ = 0;
};

/// Ticks and jumps whenever the label on its object changes.
class Ticking : public Component {
 public:
  void on_frame() override {
    const std::string& text = object().get<Label>().text;
    if (std::exchange(shown_, text) == text) return;
    play_once("painting/tick", object());
    object().set_scale(1.5).scale_to(1, 0.3).ease(Ease::OutBack);
  }

 private:
  std::string shown_;
};

/// Opens the offer of coins, and is gone for the rest of the visit.
class GiftButton : public Component {
 public:
  Handle<Object> offer;

  Handlers handlers() override { return {HANDLER(open_gift)}; }
  void open_gift() const {
    object().set_active(false);
    fade_panel_in(*offer);
  }
};

glm::ivec2 page_pixels(float density) { return kPage.size() * density; }

/// A page finer than the screen would cost each stroke more than twice the pixels, for nothing to be seen, so the page
/// takes the level that the screen asks for, and the pens follow it. When the window grows, the page is made finer,
/// with what is painted so far stretched; when it shrinks, the page stays as fine as it was.
class PageFollowsTheScreen : public Component {
 public:
  float density = 0;

  void on_frame() override {
    const float wanted = level_density(kFinestPage, stage_pixels_per_unit());
    if (wanted <= density) return;
    density = wanted;
    auto& painter = object().get<RenderTexturePainter>();
    const glm::ivec2 pixels = page_pixels(density);
    painter.refine(pixels.x, pixels.y);
    painter.detail = density / kFinestPage;
  }
};

RenderTexturePainter& add_page(Object& scene) {
  Object& page = scene.add_child("PainterCanvas", kPage.centre());
  const float density = level_density(kFinestPage, stage_pixels_per_unit());
  page.set_scale(colouring::kCanvasPixelsPerUnit / density);
  auto& painter = page.add<RenderTexturePainter>();
  const glm::ivec2 pixels = page_pixels(density);
  painter.set_canvasWidth(pixels.x);
  painter.set_canvasHeight(pixels.y);
  painter.detail = density / kFinestPage;
  page.add<PageFollowsTheScreen>().density = density;
  painter.paintType = RenderTexturePainter::PaintType::DrawLine;
  painter.useVectorGraphic = false;
  painter.evenSpacing = true;
  painter.isAutoInit = true;
  // The pen is always well behind the colour that it is heading for, so these are purer than they come out.
  painter.paintColorful = {rgb(0xff1f4d), rgb(0xff8a00), rgb(0xffe600), rgb(0x7df000), rgb(0x00d97a),
                           rgb(0x00bfff), rgb(0x2e5cff), rgb(0xa62eff), rgb(0xff29c2)};
  painter.colorChangeRate = 6;
  return painter;
}

void add_pen_sounds(Object& sounds, const View& view) {
  auto& pen = sounds.add<PenSounds>();
  pen.eraser = view.isEarseBar;
  pen.dab = kit::sound(sounds, "Dab_Sound", "painting/dab").sound();
  pen.brush = kit::looping_sound(sounds, "Brush_Sound", "painting/brush").sound();
  pen.rubber = kit::looping_sound(sounds, "Eraser_Sound", "painting/rubber").sound();
}

/// Lies on the table between the banner and the coin bar, and takes no presses, so the player can finish a stroke.
Object& countdown_panel(Object& ui) {
  Object& panel = kit::image(ui, "interloading", "Kit/Pill_Lilac", {2.72, 2.62}, Vec2(1.4, 0.56)).set_active(false);
  Object& clock = kit::image(panel, "Clock", "Painting/AlarmClock", {0.42, -0.02}).set_scale(0.84);
  kit::title(clock, "Caption", "Ad in", {-0.8, 0.06}, 0.27);
  kit::label(clock, "Countdown", "", {}, 0.42).add<Ticking>();
  return panel;
}

Object& ad_wait_panel(Object& ui) {
  Object& veil = kit::dimmer(ui, "Loading").set_active(false);
  // The medium rectangle takes the middle of the top, down to y 0.9.
  Object& card = kit::panel(veil, "Card", {0, -1}, {5.6, 3.4});
  kit::fill_bar(card, "Bar", {0, -1.15}, 4.2);
  kit::label(card, "Caption", "The paint is drying...", {0, -0.6}, 0.32);

  Object& line = kit::image(card, "Line", "Painting/WashingLine", {0, 1.27});
  for (float side = -1; const char* name : {"House", "Kitten", "Garden"}) {
    const Vec2 peg{1.42 * side, -0.26 + 0.094 * side * side};
    Object& picture = kit::image(line, name, fmt::format("Painting/Picture/{}", name), peg).set_rotation(5 * side - 3);
    picture.rotate_to(5 * side + 3, 1.1 + 0.15 * side).ease(Ease::InOutSine).yoyo();
    ++side;
  }
  return veil;
}

Object& gift_panel(Object& ui, View& view) {
  const kit::Popup gift = kit::fading_popup(ui, "Loadingad", "A gift for you", {4.9, 3.9});
  kit::twinkles(gift.card, "Twinkles", {0, 0.6}, {3.6, 1.4}).particles().emission.tints = {kit::kGold};
  kit::float_gently(kit::image(gift.card, "Present", "Shell/Present", {-1.1, 0.55}));
  kit::image(gift.card, "Coins", "Kit/CoinsFew", {0.25, 0.5});
  kit::title(gift.card, "Amount", fmt::format("+{}", View::kGiftCoins), {1.4, 0.42}, 0.56);
  kit::paragraph(gift.card, "Text", "It comes with a few more ad breaks.", {0, -0.5}, 4.4, 0.21);

  auto& decline = kit::pill_button(gift.card, "NoThanks_Button", "Cross", "No thanks", Hue::Lilac, {-1.12, -1.25}, 2.14,
                                   call(view, "nothanksbutton"))
                      .get<Button>();
  decline.clicked.subscribe(gift.root, [&panel = gift.root] { close_panel(panel); });

  auto& accept = kit::pill_button(gift.card, "Complete_Button", "Tick", "Take it", Hue::Mint, {1.12, -1.25}, 2.14,
                                  call(view, "complete"))
                     .get<Button>();
  accept.sound = "kit/coins";
  auto& burst = kit::sparkles(*view.CoinBar, "Sparkles", {}, 0.9).particles();
  accept.clicked.subscribe(burst, [&burst] { burst.play(); });
  return gift.root;
}

}  // namespace

void painting(Object& scene) {
  const kit::Stage stage = kit::stage(scene, "Painting/Table");
  RenderTexturePainter& painter = add_page(scene);
  auto& view = painter.object().add<View>();
  view.painterCanvas = painter;
  sketchbook::add_toolbars(stage.ui, view);
  add_pen_sounds(stage.sounds, view);
  view.CoinBar = kit::coin_bar(stage.ui);

  Object& gift = kit::image(stage.ui, "Gift_Button", kit::round_sprite("Gift", Hue::Gold), {-3.96, 2.5});
  auto& opener = gift.add<GiftButton>();
  kit::make_button(kit::breathe(gift), call(opener, "open_gift"));

  opener.offer = view.Loadingad = gift_panel(stage.ui, view);
  view.interloading = countdown_panel(stage.ui);
  view.Loading = ad_wait_panel(stage.ui);
  // In front of the panels, so that there is a way out whatever the ad loop is doing.
  kit::round_button(stage.ui, "Home_Button", "Home", Hue::Berry, kit::kTopLeft, call(view, "home"));
}

}  // namespace pyxo::scenery
