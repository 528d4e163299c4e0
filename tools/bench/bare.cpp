// The yardstick of the benchmark: the least that any program with a window and three blended full-screen layers
// has to do. It uses nothing of the engine. It prints a line after its first frame, then its median frame time in
// milliseconds.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The corners run from 0 to 1 and serve as texture coordinates as they are; doubling them and
// taking 1 away spans the window.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() { uv = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); })";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D layer;
in vec2 uv;
out vec4 fragment;
void main() { fragment = texture(layer, uv); })";

// Leaves the program in use for the whole run. The sampler is not set, because it starts at
// texture unit 0, where the layers are bound.
void use_program() {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);
}

std::array<GLuint, 3> make_layers() {
  std::array<GLuint, 3> layers{};
  glGenTextures(layers.size(), layers.data());
  // In little-endian memory the bytes are red 0x20, green 0x40, blue 0x60, alpha 0x80. No colour
  // exceeds alpha, as the premultiplied blending in main() expects.
  const std::vector<std::uint32_t> pixels(std::size_t{kWidth} * kHeight, 0x80604020);
  for (const GLuint layer : layers) {
    glBindTexture(GL_TEXTURE_2D, layer);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter wants mipmaps, and without them the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  return layers;
}

}  // namespace

int main(int argc, char** argv) {
  // atoi() gives 0 for text that is no number, which becomes one frame.
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) {
    fmt::print(stderr, "bench_bare: {}\n", SDL_GetError());
    return 1;
  }
  use_program();
  const std::array<GLuint, 3> layers = make_layers();
  constexpr std::array<float, 8> kCorners{0, 0, 1, 0, 0, 1, 1, 1};
  glEnableVertexAttribArray(0);
  // No buffer is bound, so GL reads the corners from this array at each draw; it must outlive the
  // loop.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  std::vector<double> times;
  for (int frame = 0; frame < frames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    glClear(GL_COLOR_BUFFER_BIT);
    for (const GLuint layer : layers) {
      glBindTexture(GL_TEXTURE_2D, layer);
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    SDL_GL_SwapWindow(window);
    std::uint32_t pixel = 0;
    // Reading a pixel back waits until the GPU has finished. Without it the time would cover
    // little more than queueing the commands.
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (frame == 0) {
      fmt::print("first frame\n");
      // Output to a pipe is held back in a buffer, and the benchmark times the arrival of this
      // line.
      std::fflush(stdout);
    }
  }
  std::ranges::sort(times);
  // Must stay the last line, since run_child() keeps the number from the last line it reads.
  fmt::print("{}\n", times[times.size() / 2]);
}
