#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"

namespace engine {
namespace {

struct Waiting {
  RenderTexture* target;
  DrawList list;
};

/// Lists wait here, in the order they came, until something needs what they draw.
std::vector<Waiting>& waiting() {
  static std::vector<Waiting> lists;
  return lists;
}

/// Where nothing draws a frame for a long while, as in a test that only steps, the lists are drawn before they pile up.
constexpr std::size_t kMostWaiting = 256;

}  // namespace

Texture::Texture(int width, int height, const void* pixels) {
  gpu();  // This may be where the device is first needed.
  glGenTextures(1, &id_);
  allocate(width, height, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() { glDeleteTextures(1, &id_); }

void Texture::allocate(int width, int height, const void* pixels) {
  width_ = width;
  height_ = height;
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Texture::Texture(const Bitmap& pixels) : Texture(pixels.width, pixels.height, pixels.bytes.data()) {
  // Filtering spreads each pixel by one more.
  const Rect area = pixels.visible_area();
  visible_ =
      area.empty() ? Rect{} : Rect{glm::max(area.min - 1.F, 0.F) / size(), glm::min(area.max + 1.F, size()) / size()};
}

void Texture::use_mipmaps() {
  if (std::exchange(mipmapped_, true)) return;
  visible_ = {{0, 0}, {1, 1}};  // A smaller copy spreads each pixel further.
  refresh_mipmaps();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::refresh_mipmaps() const {
  if (!mipmapped_) return;
  glBindTexture(GL_TEXTURE_2D, id_);
  glGenerateMipmap(GL_TEXTURE_2D);
}

RenderTexture::RenderTexture(int width, int height) : Texture(width, height, nullptr) {
  glGenFramebuffers(1, &framebuffer_);
  attach();
  clear({});
}

RenderTexture::~RenderTexture() {
  // Nothing can see what was still to be drawn here, and nothing else waits to read it, or it would be alive.
  std::erase_if(waiting(), [this](const Waiting& list) { return list.target == this; });
  glDeleteFramebuffers(1, &framebuffer_);
}

void RenderTexture::attach() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // Off first: a driver may move a texture to make room for its mipmaps, and go on drawing into the old place.
  for (const GLuint texture : {0U, id()}) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  }
}

void RenderTexture::use_mipmaps() {
  draw_waiting();
  Texture::use_mipmaps();
  attach();
}

void RenderTexture::resize(int width, int height) {
  draw_waiting();
  allocate(width, height, nullptr);
  refresh_mipmaps();
  attach();
  clear({});
}

void RenderTexture::clear(Color color) {
  // Lists that came earlier may read this picture as it is now.
  draw_waiting();
  Gpu::clear(framebuffer_, color);
  refresh_mipmaps();
}

void RenderTexture::draw(DrawList list) {
  waiting().push_back({this, std::move(list)});
  if (waiting().size() >= kMostWaiting) draw_waiting();
}

void RenderTexture::draw_now(const DrawList& list) {
  const Rect pixels{{0, 0}, size()};
  gpu().draw(list, {.framebuffer = framebuffer_, .viewport = pixels, .view = pixels});
  refresh_mipmaps();
}

void RenderTexture::draw_waiting() {
  // Moved out first: freeing a list may free the last hold on another render texture, which then tidies the queue.
  const std::vector<Waiting> lists = std::exchange(waiting(), {});
  for (const Waiting& list : lists) list.target->draw_now(list.list);
}

void RenderTexture::copy_from(const TexturePtr& source) {
  DrawList list;
  list.use(Material().set("_BlendDst", kBlendZero));
  list.stamp(source, {{0, 0}, size()});
  draw(std::move(list));
}

Bitmap RenderTexture::read() const {
  draw_waiting();
  return Gpu::read(framebuffer_, {{0, 0}, size()});
}

}  // namespace engine
