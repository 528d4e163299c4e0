/*
 * Turns a catalogue row into pixels with librsvg and cairo, and can write the result as a QOI
 * file. draw() picks the view, may render a small sketch to learn the scale, renders at full
 * density and cuts the result down to its ink. Until draw() ends, bounds are in the drawing's
 * units; its last step moves them to the pivot and scales them. Nothing is shared between calls
 * except constants, and a failure leaves as an exception.
 */
#include "bake/picture.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <span>
#include <utility>

namespace bake {
namespace {

constexpr double kBlurReach = 36;  // librsvg measures shapes without their filters.
constexpr int kLongestSide = 4096;
constexpr int kSideStep = 8;  // The game halves a picture up to three times.

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// The view is stretched over whatever viewport it is rendered into. Without
// preserveAspectRatio="none", a side rounded to whole pixels would leave a gap at the edge and
// shift the drawing.
Document parse(const std::string& markup, const Box& view) {
  const std::string text = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
      R"(font-family="Quicksand" font-weight="700" stroke-linejoin="round" stroke-linecap="round">{}</svg>)",
      view.x, view.y, view.width, view.height, markup);
  GError* error = nullptr;
  Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                    &g_object_unref);
  if (document) return document;
  const std::string reason = error->message;
  g_error_free(error);
  throw std::runtime_error("malformed SVG: " + reason);
}

// The flush finishes pending drawing before the memory is read directly. The span borrows the
// surface's memory, so the surface must outlive it. Width times height is the full count because
// an ARGB32 row has no padding in cairo.
std::span<const std::uint32_t> pixels_of(const Surface& surface) {
  cairo_surface_flush(surface.get());
  const auto count = static_cast<std::size_t>(cairo_image_surface_get_width(surface.get())) *
                     cairo_image_surface_get_height(surface.get());
  return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get())), count};
}

/// A box that surely holds everything that the layers draw.
Box reach_of(const Row& row, const Art& art) {
  constexpr RsvgRectangle kViewport{0, 0, 8, 8};
  double left = HUGE_VAL;
  double top = HUGE_VAL;
  double right = -HUGE_VAL;
  double bottom = -HUGE_VAL;
  for (const Layer& layer : row.layers) {
    RsvgRectangle ink{};
    // View box and viewport have the same size, so the ink comes back in drawing units and needs
    // no conversion.
    const Document document = parse(art.markup(layer), {0, 0, kViewport.width, kViewport.height});
    rsvg_handle_get_geometry_for_layer(document.get(), nullptr, &kViewport, &ink, nullptr, nullptr);
    // An erasing layer can only take ink away, so it does not widen the box.
    if (layer.erase || ink.width <= 0) continue;
    left = std::min(left, ink.x - kBlurReach);
    top = std::min(top, ink.y - kBlurReach);
    right = std::max(right, ink.x + ink.width + kBlurReach);
    bottom = std::max(bottom, ink.y + ink.height + kBlurReach);
  }
  // When no layer had ink, the infinities are still in place and left exceeds right.
  if (left > right) throw std::runtime_error("it draws nothing");
  return {left, top, right - left, bottom - top};
}

Picture render(const Row& row, const Art& art, const Box& view, double pixels_per_unit) {
  const auto side = [&](double length) { return std::max(1, static_cast<int>(std::lround(length * pixels_per_unit))); };
  // Checked before the surface is made, so an absurd size costs no memory.
  if (std::max(side(view.width), side(view.height)) > kLongestSide) {
    throw std::runtime_error(fmt::format("it is over {} pixels long; crop it or lower its density", kLongestSide));
  }
  Picture picture{make_surface(side(view.width), side(view.height)), view};
  const Context context = make_context(picture.surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(picture.width()), static_cast<double>(picture.height())};
  for (const Layer& layer : row.layers) {
    // The group flattens the layer first, so opacity applies to it once as a whole and overlapping
    // shapes do not show through each other. An erasing layer at opacity 0.5 takes away half of
    // what lies below its solid parts.
    cairo_push_group(context.get());
    rsvg_handle_render_document(parse(art.markup(layer), view).get(), context.get(), &viewport, nullptr);
    cairo_pop_group_to_source(context.get());
    cairo_set_operator(context.get(), layer.erase ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
    cairo_paint_with_alpha(context.get(), layer.opacity);
    // The next group would inherit the erasing operator if it were left set.
    cairo_set_operator(context.get(), CAIRO_OPERATOR_OVER);
  }
  return picture;
}

/// The pixels that are not transparent.
cairo_rectangle_int_t inked(const Picture& picture) {
  const std::span<const std::uint32_t> pixels = pixels_of(picture.surface);
  const int width = picture.width();
  int left = width;
  int top = picture.height();
  int right = -1;
  int bottom = -1;
  for (int i = 0; i < static_cast<int>(pixels.size()); ++i) {
    // Alpha is the top byte; 0 and 1 of 255 count as empty.
    if (pixels[i] >> 24U < 2) continue;
    left = std::min(left, i % width);
    right = std::max(right, i % width);
    top = std::min(top, i / width);
    bottom = i / width;
  }
  if (right < 0) throw std::runtime_error("it draws nothing");
  return {left, top, right - left + 1, bottom - top + 1};
}

// Converts pixels to the picture's units. With bounds from -100, 200 wide, over 400 pixels, a
// pixel is 0.5 units: pixels 100 to 150 become -50 to -25.
Box box_of(const Picture& picture, const cairo_rectangle_int_t& pixels) {
  const double across = picture.bounds.width / picture.width();
  const double down = picture.bounds.height / picture.height();
  return {picture.bounds.x + pixels.x * across, picture.bounds.y + pixels.y * down, pixels.width * across,
          pixels.height * down};
}

/// Cuts a picture down to its ink, leaving a transparent rim for the filtering.
Picture trimmed(const Picture& picture) {
  const cairo_rectangle_int_t ink = inked(picture);
  // Adds at least 4 pixels and rounds up to a multiple of 8, so that three halvings come out even:
  // 60 becomes 64, 61 becomes 72.
  const auto padded = [](int length) { return (length + 4 + kSideStep - 1) / kSideStep * kSideStep; };
  cairo_rectangle_int_t kept{0, 0, padded(ink.width), padded(ink.height)};
  // May be negative when the ink touches the edge. Cairo paints nothing from beyond the source, so
  // that part of the rim stays transparent.
  kept.x = ink.x - (kept.width - ink.width) / 2;
  kept.y = ink.y - (kept.height - ink.height) / 2;

  Picture result{make_surface(kept.width, kept.height), box_of(picture, kept)};
  const Context context = make_context(result.surface);
  cairo_set_source_surface(context.get(), picture.surface.get(), -kept.x, -kept.y);
  cairo_paint(context.get());
  return result;
}

}  // namespace

Surface make_surface(int width, int height) {
  return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy};
}

Context make_context(const Surface& surface) { return {cairo_create(surface.get()), &cairo_destroy}; }

void save_png(const Surface& surface, const std::filesystem::path& file) {
  if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

Picture draw(const Row& row, const Art& art) {
  const Box view = row.frame ? *row.frame : row.crop ? *row.crop : reach_of(row, art);
  double scale = row.scale;
  if (row.fit) {
    // The sketch's longer side is 400 pixels, whatever the view's size. It serves to measure the
    // ink, since reach_of() gives only a generous box.
    const Picture sketch = render(row, art, view, 400 / std::max(view.width, view.height));
    const Box ink = row.frame ? view : box_of(sketch, inked(sketch));
    // The smaller ratio keeps both sides within the fit: ink of 400 by 200 in a fit of 100 by 100
    // gives 0.25, and so 100 by 50.
    scale = std::min(row.fit->x / ink.width, row.fit->y / ink.height);
  }
  // Density counts pixels per 100 units, so 180 at scale 1 is 1.8 pixels per unit. A framed
  // picture is not trimmed and keeps its frame's exact extent.
  Picture picture = render(row, art, view, row.density / 100 * scale);
  if (!row.frame) picture = trimmed(picture);

  const Box& box = picture.bounds;
  const Point pivot = row.pivot.value_or(Point{box.x + box.width / 2, box.y + box.height / 2});
  // The new box is complete before it is assigned, so reading through the reference is sound here.
  // A box from 10, 40 wide, has its middle at 30; at scale 0.5 it runs from -10 and is 20 wide.
  picture.bounds = {(box.x - pivot.x) * scale, (box.y - pivot.y) * scale, box.width * scale, box.height * scale};
  return picture;
}

bool Picture::opaque() const {
  return std::ranges::all_of(pixels_of(surface), [](std::uint32_t pixel) { return pixel >> 24U >= 254; });
}

void Picture::save(const std::filesystem::path& file) const {
  std::string bytes = "qoif";
  const auto put = [&](auto... values) { (bytes.push_back(static_cast<char>(values)), ...); };
  // Big-endian, as QOI wants: 600 is written as 0, 0, 2, 88. The cast in put() keeps the low byte
  // of each value.
  for (const unsigned side : {width(), height()}) put(side >> 24U, side >> 16U, side >> 8U, side);
  put(4, 0);

  // Each pixel takes the shortest code that fits: a run, one seen lately, a small step, or its values in full.
  std::array<std::uint32_t, 64> seen{};
  // A QOI decoder starts from opaque black and an empty table, so the encoder must too.
  std::uint32_t previous = 0xff000000;
  unsigned run = 0;
  const auto end_run = [&] {
    if (run > 0) put(0xc0U | (std::exchange(run, 0) - 1));
  };
  for (const std::uint32_t pixel : pixels_of(surface)) {
    if (pixel == previous) {
      // A run is stored less one, so 5 becomes 0xc4. Lengths of 63 and 64 would collide with the
      // codes 0xfe and 0xff.
      if (++run == 62) end_run();
      continue;
    }
    end_run();
    const std::uint8_t red = pixel >> 16U;
    const std::uint8_t green = pixel >> 8U;
    const std::uint8_t blue = pixel;
    const std::uint8_t alpha = pixel >> 24U;
    const int slot = (red * 3 + green * 5 + blue * 7 + alpha * 11) % 64;
    // The cast wraps round as the decoder does, so going from 255 to 0 is a step of 1.
    const auto step = [&](unsigned shift) { return static_cast<std::int8_t>((pixel >> shift) - (previous >> shift)); };
    const auto within = [](int value, int reach) { return value >= -reach && value < reach; };
    // The pixel is stored in its slot whichever code is then chosen, which keeps this table equal
    // to the decoder's.
    if (std::exchange(seen[slot], pixel) == pixel) {
      put(slot);
    } else if (step(24) != 0) {
      put(0xff, red, green, blue, alpha);
    } else if (within(step(16), 2) && within(step(8), 2) && within(step(0), 2)) {
      // Steps are stored with 2 added: red +1, green 0, blue -1 gives 0x79.
      put(0x40 | (step(16) + 2) << 4 | (step(8) + 2) << 2 | (step(0) + 2));
    } else if (within(step(8), 32) && within(step(16) - step(8), 8) && within(step(0) - step(8), 8)) {
      // Red and blue are stored relative to green: steps of 12, 10 and 9 give 0xaa, 0xa7.
      put(0x80 | (step(8) + 32), (step(16) - step(8) + 8) << 4 | (step(0) - step(8) + 8));
    } else {
      put(0xfe, red, green, blue);
    }
    previous = pixel;
  }
  end_run();
  put(0, 0, 0, 0, 0, 0, 0, 1);
  // The flush comes before the test, so that a full disk is noticed here and not lost when the
  // stream closes.
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace bake
