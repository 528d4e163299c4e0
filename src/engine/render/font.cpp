/*
 * Sets text into bitmaps with SDL_ttf and caches the results as textures. A request looks up its
 * whole setting; on a miss the text is broken into lines, measured with the plain face, rendered
 * line by line and laid onto one page. Faces stay open until the font is destroyed, while textures
 * go once they fall out of use.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include "engine/core/failure.h"
#include "engine/core/text.h"
#include "engine/platform/surface.h"

namespace engine {
namespace {

int width_of(TTF_Font* face, const std::string& text) {
  int width = 0;
  TTF_SizeUTF8(face, text.c_str(), &width, nullptr);
  return width;
}

std::vector<std::string> break_into_lines(TTF_Font* face, const std::string& text, int wrap_width) {
  if (wrap_width <= 0) return split(text, '\n');
  std::vector<std::string> lines;
  for (const std::string& paragraph : split(text, '\n')) {
    lines.emplace_back();
    for (const std::string& word : split(paragraph, ' ')) {
      const std::string longer = lines.back().empty() ? word : fmt::format("{} {}", lines.back(), word);
      // An empty line takes its word whatever the width, so a word wider than the limit gets a
      // line to itself and is not split.
      if (lines.back().empty() || width_of(face, longer) <= wrap_width) {
        lines.back() = longer;
      } else {
        lines.push_back(word);
      }
    }
  }
  return lines;
}

/// Lays the coverage of white letters over what is there.
void overlay(Bitmap& page, const Bitmap& line, int left, int top) {
  for (int y = 0; y < std::min(line.height, page.height - top); ++y) {
    for (int x = 0; x < std::min(line.width, page.width - left); ++x) {
      std::uint8_t* out = page.at(left + x, top + y);
      // Equal values in all four channels are premultiplied white. Taking the larger coverage
      // keeps a line's clear pixels from erasing letters of its neighbour where the two overlap.
      std::fill_n(out, 4, std::max(out[3], line.at(x, y)[3]));
    }
  }
}

}  // namespace

Font::Font(std::filesystem::path file) : file_(std::move(file)) { TTF_Init(); }

Font::~Font() {
  // The faces have to be closed before the library shuts down.
  for (const auto& [key, open] : faces_) TTF_CloseFont(open);
  TTF_Quit();
}

TTF_Font* Font::face(int size, int outline) {
  // The outline is a state of the opened face, so each pair of size and outline gets a face of its
  // own.
  if (const auto known = faces_.find({size, outline}); known != faces_.end()) return known->second;
  TTF_Font* opened = TTF_OpenFont(file_.c_str(), size);
  if (!opened) throw Fatal(fmt::format("cannot read the font {}: {}", file_.string(), TTF_GetError()));
  TTF_SetFontHinting(opened, TTF_HINTING_NONE);
  TTF_SetFontOutline(opened, outline);
  return faces_[{size, outline}] = opened;
}

Bitmap Font::set(const Setting& setting) {
  // The plain letters decide the layout, so that an outline lies exactly under them.
  TTF_Font* plain = face(setting.size, 0);
  const std::vector<std::string> lines = break_into_lines(plain, setting.text, setting.wrap_width);
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, width_of(plain, line));

  // Leaves room for the outline and one more pixel on either side: an outline of 2 gives a margin
  // of 6.
  const int margin = 2 * (setting.outline + 1);
  const int line_height = TTF_FontHeight(plain);
  Bitmap page(widest + margin, line_height * static_cast<int>(lines.size()) + margin);
  int top = 1;
  for (const std::string& line : lines) {
    const Surface letters(
        TTF_RenderUTF8_Blended(face(setting.size, setting.outline), line.c_str(), {255, 255, 255, 255}));
    const int spare = widest - width_of(plain, line);
    // The alignment counts halves of the spare width: with 10 pixels to spare, lines start 0, 5 or
    // 10 further right. A line that yields no surface is skipped but still takes up its height.
    if (letters) overlay(page, to_bitmap(*letters), 1 + spare * static_cast<int>(setting.align) / 2, top);
    top += line_height;
  }
  return page;
}

const TexturePtr& Font::texture(const Setting& setting) {
  // The returned reference points into the map and holds until `forget_unused` drops the entry.
  Cached& cached = textures_[setting];
  if (!cached.texture) cached.texture = std::make_shared<Texture>(set(setting));
  cached.used = true;
  return cached.texture;
}

void Font::forget_unused() {
  // Erasing comes before clearing the marks. A texture asked for once thus survives the next call
  // and goes at the one after.
  std::erase_if(textures_, [](const auto& entry) { return !entry.second.used; });
  for (auto& [setting, cached] : textures_) cached.used = false;
}

}  // namespace engine
