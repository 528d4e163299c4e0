#include "scenes/painting/toolbars.h"

#include "scenes/kit/kit.h"

namespace pyxo::scenery::sketchbook {
namespace {

using View = colouring::GameViewController;

struct Pen {
  enum Kind { Solid, Pattern, Picture };

  const char* name;
  Kind kind;
  float spacing;  ///< Where the slider goes when the pen is picked up.
};
constexpr Pen kPens[] = {
    {"Marker", Pen::Solid, 0.07},    {"Soft", Pen::Solid, 0.1},     {"Crayon", Pen::Pattern, 0.17},
    {"Spray", Pen::Pattern, 0.19},   {"Nib", Pen::Solid, 0.05},     {"Glitter", Pen::Pattern, 0.7},
    {"Bubbles", Pen::Pattern, 0.85}, {"Hearts", Pen::Pattern, 1.1}, {"Butterfly", Pen::Picture, 1.05},
    {"Flower", Pen::Picture, 1},     {"Star", Pen::Picture, 1},     {"Strawberry", Pen::Picture, 0.95},
    {"Kitten", Pen::Picture, 1.05},  {"Cloud", Pen::Picture, 1.05},
};

struct Paint {
  const char* name;
  std::uint32_t hex;
};
constexpr Paint kPaints[] = {
    {"Pink", 0xf0478f},  {"Rose", 0xffa9cf},  {"Red", 0xf2353f},   {"Orange", 0xff8c2e}, {"Yellow", 0xffd633},
    {"Lime", 0xa2e048},  {"Green", 0x22b35f}, {"Sky", 0x5cc8ff},   {"Blue", 0x3566e8},   {"Purple", 0x9a5cea},
    {"Peach", 0xffcfa6}, {"Brown", 0x96582f}, {"Black", 0x2e2233}, {"White", 0xffffff},
};

struct Range {
  float low;
  float first;
  float high;
};

/// The middles of the trays that are drawn on the table.
const Vec2 kPencilCase{-4.48, -0.46};
const Vec2 kPaintBox{4.48, -0.46};
const Vec2 kBottomTray{0, -2.56};
/// The case and the box have two columns of seven of these.
const Vec2 kCell{0.68, 0.675};

/// Keeps the toolbars true to what the next stroke will do.
class InkDisplay : public Component {
 public:
  Handle<View> view;
  /// The parts of the pens that take the colour in use.
  std::vector<Handle<Image>> inked;

  void on_start() override {
    for (Toggle* paint : view->rightBar->object().all_below<Toggle>()) paints_.emplace_back(*paint);
    on_frame();
  }
  void on_frame() override {
    const bool rainbow = view->isColorfulBar->is_on();
    Color ink = view->painterCanvas->penColor();
    for (const Handle<Toggle>& paint : paints_) {
      paint->mark->set_active(paint->is_on() && !rainbow && !view->isEarseBar->is_on());
      if (paint->is_on() && !rainbow) ink = paint->object().renderer().color;
    }
    for (const Handle<Image>& part : inked) part->color = ink;
  }

 private:
  /// The paint box's toggles, which stay as the scene made them.
  std::vector<Handle<Toggle>> paints_;
};

Vec2 next_cell(const Object& tray) {
  const std::div_t place = std::div(tray.child_count(), 2);
  return Vec2(place.rem - 0.5, 3 - place.quot) * kCell;
}

/// A toggle that lies in a "Pocket" or a "Well", which turns gold and gets a tick while the toggle is on.
Toggle& add_toggle(Object& tray, const std::string& name, std::string_view picture, std::string_view holder, Vec2 at) {
  Object& place = kit::image(tray, name + "_Holder", fmt::format("Painting/{}", holder), at);
  Object& mark = kit::image(place, "Chosen", fmt::format("Painting/{}Chosen", holder));
  kit::breathe(kit::image(mark, "Tick", "Painting/Tick", {-0.25, 0.24}), 1.12);
  auto& toggle = kit::image(place, name, picture).add<Toggle>(kCell);
  toggle.mark = mark;
  toggle.swell = 1.16;
  toggle.shares_presses = true;  // A stroke may set out from here.
  toggle.sound = "kit/pick";
  toggle.start_on(false);
  return toggle;
}

void switch_off_on_click(Toggle& clicked, Toggle& other) {
  clicked.clicked.subscribe(other, [&other] { other.set_on(false); });
}

Slider& add_slider(Object& tray, const char* what, float x, const Range& range) {
  Object& rail = kit::image(tray, fmt::format("{}_Slider", what), fmt::format("Painting/Track/{}", what), {x, 0.09});
  kit::label(rail, "Caption", what, {0, -0.29}, 0.15);
  auto& slider = rail.add<Slider>(Vec2(1.58, 0.66));
  slider.low = range.low;
  slider.high = range.high;
  slider.geometric = true;
  slider.travel = 1.2;
  slider.knob = kit::image(rail, "Knob", "Painting/Knob");
  slider.start_at(range.first);
  auto& notch = rail.add<AudioSource>("painting/notch");
  slider.changed.subscribe(notch, [&notch](float) { notch.play_if_silent(); });
  return slider;
}

void fill_bottom_tray(Object& tray, View& view) {
  view.isEarseBar = add_toggle(tray, "Eraser", "Painting/Eraser", "Well", {-3.13, 0});
  view.isColorfulBar = add_toggle(tray, "Rainbow", "Painting/Rainbow", "Well", {-2.43, 0});
  view.isColorfulBar->sound = "kit/magic";
  // Only one of these two is chosen at a time, as among the pens and among the paints.
  switch_off_on_click(*view.isColorfulBar, *view.isEarseBar);
  switch_off_on_click(*view.isEarseBar, *view.isColorfulBar);

  view.penScaleBar = add_slider(tray, "Size", -1.24, {0.14, 0.45, 1.2});
  // Stamps overlap many times over, so only a very faint one makes a translucent stroke.
  view.penAlphaBar = add_slider(tray, "Opacity", 0.36, {0.03, 1, 1});
  view.penLerp = add_slider(tray, "Spacing", 1.96, {0.05, kPens[0].spacing, 1.6});

  Object& clear =
      kit::round_button(tray, "Clear_Button", "Trash", Hue::Sky, {3.15, 0.02}, call(view, "OnClickClearCanvas"));
  clear.set_scale(0.82).get<Button>().sound = "painting/page";
}

void fill_pencil_case(Object& tray, View& view, InkDisplay& display) {
  view.leftBar = tray.add<ToggleGroup>();
  for (const Pen& pen : kPens) {
    const bool raw = pen.kind == Pen::Picture;
    const std::string tip = fmt::format("Painting/{}/{}", raw ? "Stamp" : "Tip", pen.name);
    Toggle& toggle = add_toggle(tray, fmt::format("Pen_{}", pen.name), tip, "Pocket", next_cell(tray));
    Object& object = toggle.object();
    object.add<colouring::PenSetting>().isRawImg = raw;
    if (!raw) {
      display.inked.emplace_back(object.get<Image>());
      display.inked.emplace_back(kit::image(object, "Ink", fmt::format("Painting/Ink/{}", pen.name)).get<Image>());
      kit::image(object, "Tool", fmt::format("Painting/Tool/{}", pen.name));
    }

    switch_off_on_click(toggle, *view.isEarseBar);
    toggle.changed.subscribe(view, [&view, spacing = pen.spacing](bool on) {
      if (on) view.penLerp->start_at(spacing);
    });
    if (pen.kind == Pen::Solid) continue;
    // The eraser has the shape of the pen, and one with holes would leave most of the paint behind.
    view.isEarseBar->changed.subscribe(toggle, [&toggle, &tray](bool erasing) {
      if (erasing && toggle.is_on()) tray.first_below<Toggle>().set_on(true);
    });
  }
  tray.first_below<Toggle>().start_on(true);
}

void fill_paint_box(Object& tray, View& view) {
  view.rightBar = tray.add<ToggleGroup>();
  for (const Paint& paint : kPaints) {
    Toggle& pan = add_toggle(tray, fmt::format("Colour_{}", paint.name), "Painting/Paint", "Well", next_cell(tray));
    pan.object().renderer().color = rgb(paint.hex);
    pan.sound = "painting/dip";
    kit::image(pan.object(), "Shine", "Painting/PaintShine");
    switch_off_on_click(pan, *view.isEarseBar);
    switch_off_on_click(pan, *view.isColorfulBar);
  }
  tray.first_below<Toggle>().start_on(true);
}

}  // namespace

void add_toolbars(Object& ui, View& view) {
  Object& toolbars = ui.add_child("Toolbars");
  auto& display = toolbars.add<InkDisplay>();
  display.view = view;
  fill_bottom_tray(toolbars.add_child("BottomBar", kBottomTray), view);
  fill_pencil_case(toolbars.add_child("leftBar", kPencilCase), view, display);
  fill_paint_box(toolbars.add_child("rightBar", kPaintBox), view);
}

}  // namespace pyxo::scenery::sketchbook
