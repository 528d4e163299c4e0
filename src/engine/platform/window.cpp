#include "engine/platform/window.h"

#include <SDL.h>

#include <string_view>

#include "engine/core/failure.h"
#include "engine/platform/surface.h"

#ifdef __SANITIZE_ADDRESS__
// Once the graphics driver is unloaded, the leak checker takes the driver's global tables for lost memory.
extern "C" int dlclose(void* /*library*/) { return 0; }
// The sanitizer guesses where the driver's thread-local storage lies. At some addresses it guesses wrongly, and its
// leak check then crashes.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace engine {
namespace {

void start_video(bool offscreen) {
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Wayland cannot work without this variable, and would only print a complaint of its own.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Fatal(fmt::format("no display: {}", SDL_GetError()));

  // With no display to be found, SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Fatal("no display: neither an X11 nor a Wayland session was found");
  }
}

int finger_number(SDL_FingerID id) { return static_cast<int>(id & 0x7fffffff); }

/// Scenes park things beside the stage. A press on the bars around it must not reach them, and a drag that leaves
/// the stage stops at its edge, as it would on a touch screen.
void feed_on_stage(Input& input, InputEvent event) {
  const Vec2 on_stage = glm::clamp(event.screen, Vec2(0), kScreenSize);
  if (event.kind == InputEvent::Kind::Down && on_stage != event.screen) return;
  event.screen = on_stage;
  input.feed(event);
}

}  // namespace

Window::Window(const Options& options) {
  start_video(options.offscreen);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(kScreenSize.x),
                 static_cast<int>(kScreenSize.y)};
  // Full screen is the window manager's to grant. Where there is none to do it, SDL takes the window for as large
  // as the screen while it stays as small as it was made: the picture would be cut off and the pointer would miss.
  // Made as large as the screen, it covers the screen either way.
  if (options.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_Rect screen{}; SDL_GetDisplayBounds(0, &screen) == 0) place = screen;
  }
  window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    const std::string reason = SDL_GetError();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Fatal(fmt::format("OpenGL ES 3 is not available: {}", reason));
  }
  SDL_SetWindowMinimumSize(window_, 320, 180);
  SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::set_icon(const Bitmap& icon) { SDL_SetWindowIcon(window_, view_of(icon).get()); }

void Window::poll(Input& input) {
  SDL_Event event;
  if (minimised_ && SDL_WaitEvent(&event) == 1) handle(event, input);
  while (SDL_PollEvent(&event) == 1) handle(event, input);
  SDL_ShowCursor(input.cursor_visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::handle(const SDL_Event& event, Input& input) {
  using Kind = InputEvent::Kind;
  const auto feed_finger = [&](Kind kind) {
    feed_on_stage(input, {kind, to_screen({event.tfinger.x, event.tfinger.y}), finger_number(event.tfinger.fingerId)});
  };
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT:
      minimised_ = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
      break;
    case SDL_MOUSEMOTION: feed_on_stage(input, {Kind::Move, mouse_to_screen(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      feed_on_stage(input, {event.type == SDL_MOUSEBUTTONUP ? Kind::Up : Kind::Down,
                            mouse_to_screen(event.button.x, event.button.y)});
      break;
    case SDL_MOUSEWHEEL:
      feed_on_stage(input, {.kind = Kind::Wheel,
                            .screen = mouse_to_screen(event.wheel.mouseX, event.wheel.mouseY),
                            .notches = event.wheel.preciseY - event.wheel.preciseX});
      break;
    case SDL_FINGERDOWN: feed_finger(Kind::Down); break;
    case SDL_FINGERMOTION: feed_finger(Kind::Move); break;
    case SDL_FINGERUP: feed_finger(Kind::Up); break;
    case SDL_KEYDOWN:
      if (const SDL_Keycode key = event.key.keysym.sym; event.key.repeat == 0 && key >= SDLK_a && key <= SDLK_z) {
        input.feed({.kind = Kind::Key, .key = static_cast<char>(key)});
      }
      break;
    default: break;
  }
}

Vec2 Window::pixels() const {
  glm::ivec2 size{};
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return glm::max(size, 1);
}

Rect Window::stage() const {
  const Vec2 room = pixels();
  const Vec2 size = glm::round(kScreenSize * std::min(room.x / kScreenSize.x, room.y / kScreenSize.y));
  const Vec2 corner = glm::floor((room - size) / 2.F);
  return {corner, corner + size};
}

Vec2 Window::to_screen(Vec2 part) const {
  const Rect area = stage();
  return (Vec2(part.x, 1 - part.y) * pixels() - area.min) / area.size() * kScreenSize;
}

Vec2 Window::mouse_to_screen(int x, int y) const {
  glm::ivec2 size{};
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return to_screen(Vec2(x, y) / Vec2(glm::max(size, 1)));
}

void Window::present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
