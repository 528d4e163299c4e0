#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// A baked picture. The catalogue owns it for the whole launch, so plain pointers to it are safe.
struct Sprite {
  std::string path;
  std::string name;   ///< The last piece of the path, unless its catalogue row gives another.
  Rect bounds;        ///< Of the whole picture, in world units around the pivot.
  float density = 0;  ///< Pixels to a world unit.
  float border = 0;   ///< The width of the edges that keep their size when an image stretches it.
  bool opaque = false;
  std::string file;

  /// Decodes the picture, without keeping it.
  Bitmap pixels() const;
  /// The picture at full size, decoded on first use and kept until the scene ends.
  const TexturePtr& texture() const { return texture_for(density); }
  /// The same, in the size that looks best where a world unit covers that many pixels of the screen.
  const TexturePtr& texture_for(float pixels_per_unit) const;

  /// Starts decoding a large picture on another thread, because it is about to be drawn.
  void decode_ahead() const;
  /// Within its lifetime, a picture that is wanted at a level that it has not been decoded at waits for the decoder,
  /// where another level would otherwise stand in for a frame or two. A screenshot shows the frame as it settles.
  struct WaitForFineLevels {
    WaitForFineLevels();
    ~WaitForFineLevels();
    WaitForFineLevels(const WaitForFineLevels&) = delete;
    WaitForFineLevels& operator=(const WaitForFineLevels&) = delete;
  };
  /// Frees the picture until it is next drawn.
  void release() const;

  mutable std::vector<TexturePtr> levels;  ///< Each two thirds of the size of the one before.
  /// Once decoded: the strips that hold all of its ink, as parts of its size from the top left corner.
  mutable std::vector<Rect> inked;
  mutable std::shared_ptr<struct Decoding> decoding;

 private:
  void decode_in_background(std::size_t count) const;
  /// The closest coarser level that is there, or else the closest finer one.
  const TexturePtr* nearest_level(std::size_t level) const;
};

/// The pixels to a world unit of the level that `Sprite::texture_for` picks, for a picture of this density, where a
/// world unit covers that many pixels of the screen. Whatever is drawn alongside the art can be made as fine as it.
float level_density(float density, float pixels_per_unit);

/// Every sprite by its resource path. Paths are only ever looked up here, never opened as file names.
class Catalogue {
 public:
  /// Reads the index that the baker wrote. Throws `Fatal` without one.
  explicit Catalogue(const std::filesystem::path& index_file);

  const Sprite* find(std::string_view path) const;
  const std::map<std::string, Sprite>& sprites() const { return sprites_; }
  void release_textures();

 private:
  std::map<std::string, Sprite> sprites_;
};

Catalogue& catalogue();

/// The sprite at a resource path, in any letter case; nothing when there is none.
const Sprite* try_load_sprite(std::string_view path);
/// The same for a sprite that has to be there; throws `Missing` otherwise.
const Sprite* load_sprite(std::string_view path);

}  // namespace engine
