#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace engine {

class DrawList;

/// A picture on the graphics device. Texture coordinate (0, 0) is its top left corner.
class Texture {
 public:
  explicit Texture(const Bitmap& pixels);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {width_, height_}; }
  unsigned id() const { return id_; }

  /// The same picture at two thirds of the size, if someone has made it.
  std::shared_ptr<Texture> smaller;

  /// In texture coordinates: outside it, the picture reads as clear even where it is filtered.
  const Rect& visible() const { return visible_; }

  /// From now on the device keeps smaller copies too, so that the picture stays smooth when it is drawn shrunk.
  virtual void use_mipmaps();

 protected:
  Texture(int width, int height, const void* pixels);
  void allocate(int width, int height, const void* pixels);
  void refresh_mipmaps() const;

 private:
  unsigned id_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool mipmapped_ = false;
  Rect visible_{{0, 0}, {1, 1}};
};

using TexturePtr = std::shared_ptr<Texture>;

/// A texture that the device can draw into. It starts transparent.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height);
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;
  ~RenderTexture() override;

  void use_mipmaps() override;
  /// Loses the picture.
  void resize(int width, int height);
  void clear(Color color);
  /// Draws with the frame, together with the rest of its drawing, or sooner where something needs the picture first.
  /// Lists are drawn in the order they come, into whichever texture, so what a list reads is as it was when the list
  /// came. The list's positions are pixels from the top left corner. It must not read this texture.
  void draw(DrawList list);
  /// Replaces the whole picture by another, stretched to fit.
  void copy_from(const TexturePtr& source);
  /// Waits for the device, so it is slow: for tests and for files, not for play.
  Bitmap read() const;

  /// Draws every list that any render texture has been given and not yet drawn.
  static void draw_waiting();

 private:
  void attach() const;
  void draw_now(const DrawList& list);

  unsigned framebuffer_ = 0;
};

}  // namespace engine
