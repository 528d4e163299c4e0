#include "engine/ui/label.h"

#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// Type is set in a few sizes only, so that a label that grows is not set anew in every frame.
int type_size_for(float pixels) {
  int size = 16;
  while (static_cast<float>(size) < pixels && size < 256) size *= 2;
  return size;
}

/// How far the middle of a text of this width lies to the right of its object.
float shift(Align align, float width) { return width * static_cast<float>(1 - static_cast<int>(align)) / 2; }

}  // namespace

Rect Label::bounds() const {
  // A generous guess, which spares setting the type of labels that are nowhere near the stage.
  const float one_line = 0.7F * size * static_cast<float>(text.size());
  const float width = wrap_width > 0 ? std::min(wrap_width, one_line) : one_line;
  const float lines = static_cast<float>(std::ranges::count(text, '\n')) + (width > 0 ? one_line / width : 0);
  return Rect::around({shift(align, width), 0}, {width, 1.3F * size * lines});
}

void Label::draw(const Drawing& drawing) const {
  const int type_size = type_size_for(size * drawing.pixels_per_unit);
  const float density = static_cast<float>(type_size) / size;
  Font::Setting setting{text, type_size, 0, static_cast<int>(wrap_width * density), align};
  const TexturePtr letters = font().texture(setting);

  const float natural_width = letters->size().x / density;
  const float squeeze = fit_width > 0 ? std::min(1.F, fit_width / natural_width) : 1;
  const auto lay = [&](const TexturePtr& texture, Color tint) {
    const Rect area = Rect::around({shift(align, natural_width * squeeze), 0}, texture->size() / density * squeeze);
    drawing.list.rectangle(texture, drawing.matrix, area, DrawList::kUpright, premultiplied(tint));
  };
  if (outline > 0) {
    setting.outline = std::max(1, static_cast<int>(std::lround(outline * density)));
    lay(font().texture(setting), {Vec3(outline_color), outline_color.a * drawing.color.a});
  }
  lay(letters, drawing.color);
}

}  // namespace engine
