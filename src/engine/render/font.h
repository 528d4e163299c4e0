#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/render/texture.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name.

namespace engine {

enum class Align { Left, Centre, Right };

/// The game's one typeface. It sets texts into white textures and keeps those that are still in use.
class Font {
 public:
  /// Lengths are pixels.
  struct Setting {
    std::string text;
    int size = 0;
    int outline = 0;     ///< Above 0, the letters come fattened by this much.
    int wrap_width = 0;  ///< 0 breaks lines only at line feeds.
    Align align = Align::Centre;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the comparison with 0 for one with a pointer.
    auto operator<=>(const Setting&) const = default;
  };

  explicit Font(std::filesystem::path file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const TexturePtr& texture(const Setting& setting);
  /// Forgets the textures that have not been asked for since the last call.
  void forget_unused();

 private:
  struct Cached {
    TexturePtr texture;
    bool used = true;
  };

  _TTF_Font* face(int size, int outline);
  Bitmap set(const Setting& setting);

  std::filesystem::path file_;
  std::map<std::pair<int, int>, _TTF_Font*> faces_;
  std::map<Setting, Cached> textures_;
};

Font& font();

}  // namespace engine
