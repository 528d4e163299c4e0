#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Hands draw lists to OpenGL ES. It needs a current context for as long as it lives.
class Gpu {
 public:
  struct Target {
    unsigned framebuffer = 0;  ///< 0 is the window.
    Rect viewport;             ///< In the framebuffer's pixels.
    Rect view;                 ///< The positions that the viewport shows.
  };

  Gpu();
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  void draw(const DrawList& list, const Target& target);
  static void clear(unsigned framebuffer, Color color);
  /// Rows come in the framebuffer's order, which for the window is bottom first.
  static Bitmap read(unsigned framebuffer, const Rect& pixels);

 private:
  struct Uniform {
    std::string name;
    int location;
    unsigned type;
  };
  struct Program {
    unsigned id = 0;
    int view_location = -1;
    std::vector<Uniform> uniforms;
  };
  struct Shader {
    std::string source;
    std::vector<std::string> optional;     ///< The samplers that it has a branch for doing without.
    std::map<unsigned, Program> programs;  ///< By the optional samplers left unset, a bit each.
  };

  const Program& program(const Material& material, const TexturePtr& main_texture);
  void apply(const Material& material, const TexturePtr& main_texture, const Target& target);

  TextMap<Shader> shaders_;
  unsigned vertex_array_ = 0;
  unsigned vertex_buffer_ = 0;
  std::vector<Vertex> staging_;
  TexturePtr white_;
};

/// The running game's device. The first call opens the window, or an offscreen context.
Gpu& gpu();

}  // namespace engine
