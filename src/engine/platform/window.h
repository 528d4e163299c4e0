#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/bitmap.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The window with its OpenGL ES 3 context, or a context alone where there is to be no window.
class Window {
 public:
  struct Options {
    std::string title;
    bool fullscreen = false;
    bool offscreen = false;
  };

  /// Throws `Fatal` without a display or without OpenGL ES 3.
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void set_icon(const Bitmap& icon);
  /// Passes on what has happened since the last call. While the window is minimised, it waits for something to.
  void poll(Input& input);
  bool closed() const { return closed_; }
  bool minimised() const { return minimised_; }

  /// The 16:9 stage inside the window, in pixels from the bottom left.
  Rect stage() const;
  void present();

 private:
  void handle(const SDL_Event& event, Input& input);
  /// From a place given as parts of the window's size, measured from its top left corner.
  Vec2 to_screen(Vec2 part) const;
  Vec2 mouse_to_screen(int x, int y) const;
  Vec2 pixels() const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool closed_ = false;
  bool minimised_ = false;
};

}  // namespace engine
