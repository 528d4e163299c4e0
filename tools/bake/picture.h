#pragma once

#include <cairo.h>

#include <memory>

#include "bake/art.h"

namespace bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface make_surface(int width, int height);
Context make_context(const Surface& surface);
void save_png(const Surface& surface, const std::filesystem::path& file);

/// A row, drawn.
struct Picture {
  Surface surface;
  Box bounds;  ///< Of the whole surface, around the pivot, after scaling.

  int width() const { return cairo_image_surface_get_width(surface.get()); }
  int height() const { return cairo_image_surface_get_height(surface.get()); }
  bool opaque() const;
  /// Writes the premultiplied pixels as a QOI file, which decodes several times faster than a PNG.
  void save(const std::filesystem::path& file) const;
};

/// May be called from several threads at once. Throws when the row draws nothing or its SVG is malformed.
Picture draw(const Row& row, const Art& art);

}  // namespace bake
