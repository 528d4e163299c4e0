#pragma once

#include <string>

#include "engine/render/font.h"
#include "engine/render/visual.h"

namespace engine {

/// A text, centred on its object from top to bottom. Lengths are in the object's units.
class Label : public Visual {
 public:
  explicit Label(std::string first_text = {}) : text(std::move(first_text)) {}

  std::string text;
  float size = 0.28F;  ///< The height of the type.
  /// Which side of the text lies on the object.
  Align align = Align::Centre;
  /// Above 0, lines break so as to stay within this width.
  float wrap_width = 0;
  /// Above 0, a wider text is drawn smaller so as to fit.
  float fit_width = 0;
  float outline = 0;
  Color outline_color{0, 0, 0, 1};

  Rect bounds() const override;
  void draw(const Drawing& drawing) const override;
};

}  // namespace engine
