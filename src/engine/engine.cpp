/*
 * Holds one launch of the game together and runs its frames. All parts live in one struct, and the
 * free functions reach them through a single pointer, which is set once the parts are built and
 * cleared once they are gone. A frame is simulate(), which moves the clock and updates the world
 * in a fixed order, then perhaps a drawing, then finish_frame(), which changes the scene and
 * commits what is saved. The window and the Gpu are made on the first call of gpu().
 */
#include "engine/engine.h"

#include <chrono>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/journal.h"
#include "engine/core/mailbox.h"
#include "engine/core/per_launch.h"
#include "engine/effects/particle_system.h"
#include "engine/input/collider.h"
#include "engine/input/pointer_router.h"
#include "engine/platform/machine.h"
#include "engine/platform/window.h"
#include "engine/render/font.h"
#include "engine/render/gpu.h"
#include "engine/render/sprite.h"
#include "engine/render/survey.h"
#include "engine/render/texture.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/services/house_ads.h"
#include "engine/services/local_analytics.h"
#include "engine/services/local_consent.h"
#include "engine/services/settings.h"
#include "engine/store/saved.h"
#include "engine/ui/canvas.h"

namespace engine {

/// Each part may use those above it, also while it is being destroyed.
struct Engine::Parts {
  // Members are built in the order of their declaration, so `setup` must stay first: the others
  // read its paths. Its services and scenes are moved out here, so later code must use the members
  // of Parts instead.
  explicit Parts(EngineSetup given)
      : setup(std::move(given)),
        random(setup.seed),
        catalogue(setup.assets / "sprites" / "index.tsv"),
        font(setup.assets / "font.ttf"),
        mixer(setup.assets / "sound"),
        saved(setup.data / "save.db"),
        services(std::move(setup.services)),
        scenes(std::move(setup.scenes)) {}

  EngineSetup setup;
  Settings settings;
  Clock clock;
  double unstepped_time = 0;
  int frame_rate = 60;
  Random random;
  Mailbox mailbox;
  std::unique_ptr<Window> window;
  std::unique_ptr<Gpu> gpu;
  Catalogue catalogue;
  Font font;
  Mixer mixer;
  Saved saved;
  std::recursive_mutex per_launch_mutex;
  std::unordered_map<std::type_index, std::shared_ptr<void>> per_launch;
  Services services;
  Input input;
  PointerRouter router{input};
  Scenes scenes;
  Tweens tweens;
  Scheduler scheduler;
  World world;
};

namespace {

Engine::Parts* running = nullptr;

Engine::Parts& parts() {
  if (!running) throw std::logic_error("no engine is running");
  return *running;
}

void fill_in_offline_providers(Services& services, const EngineSetup& setup) {
  // The closure below shares ownership of this object, so it stays alive for as long as the
  // analytics may ask it.
  const auto local_consent = std::make_shared<LocalConsent>();
  if (!services.ads) services.ads = std::make_shared<HouseAds>();
  if (!services.consent) services.consent = local_consent;
  if (!services.analytics) {
    services.analytics = std::make_shared<LocalAnalytics>(setup.data / "analytics.jsonl",
                                                          [local_consent] { return local_consent->accepted(); });
  }
  if (!services.remote_config) services.remote_config = std::make_shared<LocalRemoteConfig>();
  if (!services.device && setup.headless) services.device = std::make_shared<NoDevice>();
  if (!services.device) services.device = std::make_shared<Desktop>();
}

Rect main_view() {
  const Camera* camera = try_main_camera();
  return camera ? camera->view() : Rect::around({}, kScreenSize);
}

// Only the heights count: a stage 1080 pixels high that shows 10 units gives 108.
float pixels_per_unit(const Rect& stage, const Rect& view) { return stage.size().y / view.size().y; }

void draw_stage() {
  const Rect view = main_view();
  const Survey survey(view);
  // Pictures that show for the first time are decoded side by side on other threads, while this one goes on, and at
  // the launch while the window opens.
  for (const auto& visual : survey.visuals()) visual.component->prepare();
  // The first call opens the window, so this must come before the window is asked for its stage.
  Gpu& device = gpu();
  const Rect stage = parts().window->stage();
  DrawList list;
  survey.draw(list, pixels_per_unit(stage, view));
  RenderTexture::draw_waiting();
  Gpu::clear(0, rgb(kBarColour));
  device.draw(list, {.viewport = stage, .view = view});
  font().forget_unused();
}

void tell_application_pause(bool paused) {
  // Coming back to the window does not bring the sound back if the game itself is paused.
  mixer().set_paused(paused || game_clock().paused);
  for (Component* component : live_components<Component>()) {
    guarded(typeid(*component), [&] { component->on_application_pause(paused); });
  }
  saved().commit();
  saved().make_durable();
}

}  // namespace

Engine::Engine(EngineSetup setup) {
  if (running) throw std::logic_error("an engine is running already");
  keep_freed_memory();
  parts_ = std::make_unique<Parts>(std::move(setup));
  // While the parts are being built, the free functions still throw, so no part's constructor may
  // use them.
  running = parts_.get();
  Parts& p = *parts_;
  p.settings.override_from(p.setup.assets / "settings.json");
  p.settings.override_from(p.setup.data / "settings.json");
  fill_in_offline_providers(p.services, p.setup);
  // The reference stays good because Parts is on the heap and does not move. The signal belongs to
  // `scenes`, which is destroyed before the router and the catalogue.
  p.scenes.unloaded.subscribe([&p] {
    p.router.forget_press();
    p.catalogue.release_textures();
  });
}

Engine::~Engine() {
  // The world is emptied while every part still exists. The parts then go in reverse order of
  // declaration, and `running` is cleared last so that their destructors can still reach the parts
  // above them.
  parts_->world.clear_all();
  parts_.reset();
  running = nullptr;
}

void Engine::simulate(double seconds) {
  Parts& p = *parts_;
  Clock& clock = p.clock;
  // A long halt counts as one longest frame, which also bounds the number of fixed steps that the
  // loop below has to catch up on.
  seconds = std::clamp(seconds, 0.0, Clock::kLongestFrame);
  const double game_seconds = clock.paused ? 0 : seconds;
  ++clock.frame;
  clock.real_time += seconds;
  clock.time += game_seconds;
  clock.real_frame_time = static_cast<float>(seconds);
  clock.frame_time = static_cast<float>(game_seconds);
  Journal::set_time(clock.real_time);

  p.router.read_input();
  p.mailbox.deliver(clock.real_time);
  p.world.start_new_components();
  p.unstepped_time += game_seconds;
  // If the step were 0.02 s, a game time of 0.05 s would run two steps and keep 0.01 s for the
  // next frame. The allowance for rounding lets a sum that falls a hair short still count, so the
  // rest may end just below 0.
  while (p.unstepped_time + Clock::kRounding >= Clock::kFixedStep) {
    p.unstepped_time -= Clock::kFixedStep;
    p.world.run_fixed_step();
  }
  p.router.dispatch();
  for (ContactSensor* sensor : live_components<ContactSensor>()) {
    // A sensor that is held keeps its list of what it touches, so a contact that lasts through the
    // pause is not reported again.
    if (!sensor->object().held_by_pause()) sensor->sense();
  }
  p.world.run_frame();
  p.scheduler.resume_due();
  p.tweens.advance();
  // While the game is paused the frame time is 0, and the particles stand still.
  for (ParticleSystem* particles : live_components<ParticleSystem>()) particles->advance(clock.frame_time);
  // Runs after components, scheduler, tweens and particles have had their turn, so late code sees
  // where this frame has put things.
  p.world.run_late_frame();
  p.world.destroy_queued();
  Canvas::follow_camera();
}

void Engine::finish_frame() {
  const bool changed_scene = parts_->scenes.change_if_due();
  // The new scene may bring another camera, and simulate() placed the canvases by the old one.
  if (changed_scene) Canvas::follow_camera();
  parts_->scheduler.sweep();
  parts_->saved.commit();
  if (changed_scene) parts_->saved.make_durable();
}

void Engine::step(double seconds) {
  simulate(seconds);
  finish_frame();
}

void Engine::draw() {
  draw_stage();
  parts_->window->present();
}

void Engine::run() {
  using Wall = std::chrono::steady_clock;
  // Opens the window, which the next line needs.
  draw();
  Window& window = *parts_->window;
  if (const Sprite* icon = catalogue().find(parts_->setup.icon)) {
    guarded(typeid(Window), [&] { window.set_icon(icon->pixels()); });
  }
  mixer().open_device();

  bool minimised = false;
  auto last = Wall::now();
  auto due = last;
  while (!window.closed()) {
    window.poll(parts_->input);
    // exchange() gives back the former state, so the components are told only when it changes.
    if (std::exchange(minimised, window.minimised()) != window.minimised()) tell_application_pause(minimised);
    const auto now = Wall::now();
    // `last` moves on in minimised rounds too, so the time spent away does not reach simulate().
    const std::chrono::duration<double> passed = now - std::exchange(last, now);
    if (minimised) continue;

    simulate(passed.count());
    draw();
    // The scene changes after the drawing, so the last frame of the old scene is still shown.
    finish_frame();
    // Where vsync has done the waiting, the moment has come already.
    due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / parts_->frame_rate, now);
    // At 60 frames a second, `due` moves on by about 16.7 ms. A frame that comes later than that
    // sets it to `now`, so the following ones do not hurry to catch up.
    std::this_thread::sleep_until(due);
  }
}

Bitmap screenshot() {
  // It has a name so that it lives until the function returns, and so through the drawing.
  const Sprite::WaitForFineLevels settled;
  draw_stage();
  const Bitmap upside_down = Gpu::read(0, parts().window->stage());
  Bitmap picture(upside_down.width, upside_down.height);
  for (int y = 0; y < picture.height; ++y) {
    // The rows were read from the bottom up: in a picture 720 high, row 0 is taken from row 719.
    std::copy_n(upside_down.at(0, picture.height - 1 - y), picture.width * 4, picture.at(0, y));
    for (int x = 0; x < picture.width; ++x) picture.at(x, y)[3] = 255;
  }
  return picture;
}

float stage_pixels_per_unit() {
  const std::unique_ptr<Window>& window = parts().window;
  // Before the window opens, the stage is as large as a headless one.
  return pixels_per_unit(window ? window->stage() : Rect{{0, 0}, kScreenSize}, main_view());
}

Gpu& gpu() {
  Engine::Parts& p = parts();
  // If opening the window throws, the pointer stays empty and the next call tries again.
  if (!p.window)
    p.window = std::make_unique<Window>(Window::Options{p.setup.title, p.setup.fullscreen, p.setup.headless});
  if (!p.gpu) p.gpu = std::make_unique<Gpu>();
  return *p.gpu;
}

void set_paused(bool paused) {
  // The clock's frame time is left as it is until the next simulate(), so the rest of this frame
  // still runs on the old one.
  parts().clock.paused = paused;
  mixer().set_paused(paused);
}

// At least 1, since run() divides by it.
void set_target_frame_rate(int frames_per_second) { parts().frame_rate = std::max(frames_per_second, 1); }

std::filesystem::path persistent_folder() {
  std::filesystem::path folder = parts().setup.data / "files";
  std::error_code ignored;
  // A failure here is not reported; the caller meets it on using a file in the folder.
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

void* detail::per_launch(std::type_index type, std::shared_ptr<void> (*make)()) {
  const std::lock_guard lock(parts().per_launch_mutex);
  // The mutex is recursive, so make() may ask for an object of another type. The reference
  // survives that, as an unordered_map does not move its elements when it grows. Asking for the
  // same type would recurse without end, because its slot is still empty.
  std::shared_ptr<void>& slot = parts().per_launch[type];
  if (!slot) slot = make();
  return slot.get();
}

const std::filesystem::path& assets_folder() { return parts().setup.assets; }
const std::vector<std::string>& sorting_layers() { return parts().setup.sorting_layers; }
const Settings& settings() { return parts().settings; }
const Clock& game_clock() { return parts().clock; }
Random& chance() { return parts().random; }
Mailbox& main_thread() { return parts().mailbox; }
Catalogue& catalogue() { return parts().catalogue; }
Font& font() { return parts().font; }
Mixer& mixer() { return parts().mixer; }
Saved& saved() { return parts().saved; }
Services& services() { return parts().services; }
Input& input() { return parts().input; }
Scenes& scenes() { return parts().scenes; }
Tweens& tweens() { return parts().tweens; }
Scheduler& scheduler() { return parts().scheduler; }
World& world() { return parts().world; }

}  // namespace engine
