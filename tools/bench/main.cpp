// Plays the tours in tools/tours/ with every frame drawn at 1280x720, and prints what that took beside what a bare
// program takes. It measures; it passes no verdict.

#include <malloc.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <array>
#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/render/gpu.h"
#include "playtest/script.h"

namespace {

namespace fs = std::filesystem;
using namespace pyxo;
using Wall = std::chrono::steady_clock;

double milliseconds_since(Wall::time_point start) {
  return std::chrono::duration<double, std::milli>(Wall::now() - start).count();
}

// Takes a part from 0, the least, to 1, the greatest, and rounds the position down: the median of
// 60 values is the one at index 29. The values come as a copy because they get sorted.
double percentile(std::vector<double> values, double part) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(part * static_cast<double>(values.size() - 1))];
}

// The read makes the time include the drawing itself, as glReadPixels() does in the bare loop, so
// the two can be compared.
void draw_to_the_end(Game& game) {
  game.draw();
  Gpu::read(0, {{0, 0}, {1, 1}});
}

// Linux gives the peak in kilobytes. For RUSAGE_CHILDREN it is that of the largest child waited
// for, not a sum.
double peak_megabytes(int whose) {
  rusage usage{};
  getrusage(whose, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double heap_megabytes() {
  // Large blocks are mapped separately and are counted in hblkhd, not in uordblks.
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// The median frame of the slowest second.
double busiest(const std::vector<double>& frames) {
  double slowest = 0;
  // Windows of 60 frames, a second at 60 frames per second, overlap by half. With 100 frames they
  // start at 0 and 30, and the last 10 frames fall in none. A scene with fewer than 60 frames gets
  // its plain median instead.
  for (auto first = frames.begin(); frames.end() - first >= 60; first += 30) {
    slowest = std::max(slowest, percentile({first, first + 60}, 0.5));
  }
  return slowest > 0 ? slowest : percentile(frames, 0.5);
}

/// In milliseconds.
struct SceneTimes {
  std::string name;
  std::vector<double> frames;
  std::vector<double> logic;
  std::vector<double> loads;
  /// Each frame divided by the bare loop's, as timed just before and just after its tour, so that a machine that
  /// speeds up or slows down over the run does not count for or against a scene.
  std::vector<double> beside_bare;
};

using Times = std::map<int, SceneTimes>;

// Plays a script as its base class does, but times each frame and files it under the scene it
// ended in. The times belong to the caller and gather over several tours, so they must outlive the
// player.
class TimedPlayer : public playtest::Player {
 public:
  TimedPlayer(const Launch& launch, Times& times, double slow) : Player(launch), times_(times), slow_(slow) {
    // Draws once before the script starts, so that the cost of a first draw is not charged to a
    // scene.
    draw_to_the_end(game());
  }

  // Saving pictures would add to the times, so a script's shots are passed over.
  void shoot(const fs::path& /*png*/) override {}

 protected:
  void run_frame(const std::function<void()>& logic) override {
    // Read before the logic runs, because a change in this number afterwards is what shows that a
    // new scene was entered.
    const unsigned visit = scenes().visit();
    const auto start = Wall::now();
    logic();
    const double logic_time = milliseconds_since(start);
    draw_to_the_end(game());

    SceneTimes& scene = times_[scenes().current().index];
    scene.name = scenes().current().name;
    // A frame that enters a scene counts as a load of the new scene and not as one of its frames.
    // This keeps one slow frame out of the medians, and keeps frames and logic equally long.
    if (scenes().visit() != visit) return scene.loads.push_back(milliseconds_since(start));
    scene.frames.push_back(milliseconds_since(start));
    scene.logic.push_back(logic_time);
    if (slow_ > 0 && scene.frames.back() > slow_) {
      fmt::print(stderr, "slow frame: {} at {:.2f} s, {:.1f} ms of which logic {:.1f} ms\n", scene.name,
                 game_clock().real_time, scene.frames.back(), logic_time);
    }
  }

 private:
  Times& times_;
  double slow_;
};

struct ChildRun {
  double first_line_after = 0;
  double last_number = 0;
};

// The clock starts before the process does, so the first line's time includes its launch. The last
// line gives the number; one without a number counts as 0.
ChildRun run_child(const std::string& command) {
  const auto start = Wall::now();
  // exec replaces the shell that popen() starts, so the program runs in its place and not beneath
  // it.
  FILE* child = popen(("exec " + command).c_str(), "r");
  ChildRun run;
  for (std::array<char, 64> line{}; child && std::fgets(line.data(), line.size(), child);) {
    if (run.first_line_after == 0) run.first_line_after = milliseconds_since(start);
    run.last_number = std::atof(line.data());
  }
  // pclose() waits for the child, which is also what brings its memory into RUSAGE_CHILDREN.
  if (!child || pclose(child) != 0) throw std::runtime_error(command + " failed");
  return run;
}

/// Starts as the game does, up to its first frame.
int show_first_frame(const fs::path& data) {
  Game game({.data = data, .headless = false});
  draw_to_the_end(game);
  fmt::print("first frame\n");
  return std::fflush(stdout);
}

void print_launch_times(const fs::path& programs) {
  const playtest::TemporaryFolder data;
  std::vector<double> bare;
  std::vector<double> game;
  // The two programs take turns, so a machine that slows down meanwhile affects both. The medians
  // then disregard a few odd launches.
  for (int i = 0; i < 15; ++i) {
    bare.push_back(run_child(fmt::format("'{}/bench_bare'", programs.string())).first_line_after);
    game.push_back(run_child(fmt::format("'{}/bench' --first-frame '{}'", programs.string(), data.path().string()))
                       .first_line_after);
  }
  fmt::print("Launch to first frame: {:.0f} ms, {:.2f} times the bare program's {:.0f} ms.\n", percentile(game, 0.5),
             percentile(game, 0.5) / percentile(bare, 0.5), percentile(bare, 0.5));
}

void play_tour(const fs::path& tour, Times& times, double slow) {
  // Each tour gets a data folder of its own, so what one saves cannot affect the next. It is
  // declared before the player and is therefore destroyed after it.
  const playtest::TemporaryFolder data;
  TimedPlayer player({.data = data.path()}, times, slow);
  std::ifstream commands(tour);
  std::ostringstream answers;
  if (!playtest::run_script(player, commands, answers))
    throw std::runtime_error(tour.string() + " does not play through");
}

/// The heap in the main menu, before and after 200 scene changes. One lap comes first, to fill the caches.
std::pair<double, double> heap_around_scene_changes() {
  const playtest::TemporaryFolder data;
  Game game({.data = data.path()});
  const SceneList& all = scenes().list();
  const auto visit = [&](const SceneEntry& scene) {
    scenes().request(scene);
    // Thirty steps of 0.05 move the game on by 1.5, with a single draw at the end.
    for (int frame = 0; frame < 30; ++frame) game.step(0.05);
    draw_to_the_end(game);
  };
  const auto heap_after = [&](std::size_t changes) {
    for (std::size_t i = 0; i < changes; ++i) visit(all[i % all.size()]);
    // Both measurements end in the same scene, so what differs is what the changes in between left
    // behind.
    for (int i = 0; i < 3; ++i) visit(*scenes().named("MainMenu"));
    return heap_megabytes();
  };
  const double before = heap_after(all.size());
  return {before, heap_after(200)};
}

/// Sets the frames that each scene has had since the last call beside the bare loop's `bare_frame`.
void set_beside(Times& times, double bare_frame) {
  for (auto& [index, scene] : times) {
    // The length of beside_bare marks where the last call stopped: with 100 frames of which 40 are
    // done, it handles 40 to 99. Frames from an earlier tour thus keep the bare time of their own
    // tour.
    for (std::size_t frame = scene.beside_bare.size(); frame < scene.frames.size(); ++frame) {
      scene.beside_bare.push_back(scene.frames[frame] / bare_frame);
    }
  }
}

// A scene without a value for some column shows 0 there, since percentile() gives 0 for an empty
// list.
void print_table(const Times& times, const std::vector<double>& bare_frames) {
  fmt::print(
      "| scene | busiest frame | x bare | logic, 99th percentile | load | worst later frame "
      "|\n|---|---|---|---|---|---|\n");
  for (const auto& [index, scene] : times) {
    fmt::print("| {} | {:.1f} | {:.2f} | {:.2f} | {:.0f} | {:.0f} |\n", scene.name, busiest(scene.frames),
               busiest(scene.beside_bare), percentile(scene.logic, 0.99), percentile(scene.loads, 1),
               percentile(scene.frames, 1));
  }
  fmt::print(
      "\nTimes are milliseconds. The bare loop's frame takes {:.1f} ms: {:.1f} to {:.1f} over the run. A tour's scenes "
      "are set beside the mean of the bare loops timed just before and just after it.\n",
      percentile(bare_frames, 0.5), percentile(bare_frames, 0), percentile(bare_frames, 1));
}

}  // namespace

int main(int argc, char** argv) try {
  std::set<fs::path> tours;
  fs::path first_frame_data;
  double slow = 0;
  CLI::App app("Measures how fast Pyxo Makeup draws, loads and starts.", "bench");
  app.add_option("tours", tours, "Playtest scripts to time, instead of the whole benchmark")->check(CLI::ExistingFile);
  app.add_option("--slow", slow, "Names each frame that takes longer than this many milliseconds");
  app.add_option("--first-frame", first_frame_data)->group("");
  CLI11_PARSE(app, argc, argv);

  // Set before a window is opened. Child processes inherit it, so the bare program draws offscreen
  // too.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  log::print_from(log::Level::Error);
  if (!first_frame_data.empty()) return show_first_frame(first_frame_data);

  const bool whole = tours.empty();
  // Noted before the set is filled, because afterwards the chosen tours and the full benchmark
  // look alike.
  if (whole) tours.insert(fs::directory_iterator(PYXO_TOURS), fs::directory_iterator());
  // The bare program is looked for beside this one, whatever the working directory.
  const fs::path programs = fs::canonical("/proc/self/exe").parent_path();
  std::vector<double> bare_frames;
  const auto run_bare_loop = [&] {
    bare_frames.push_back(run_child(fmt::format("'{}/bench_bare' 300", programs.string())).last_number);
  };
  run_bare_loop();
  // Read while the bare program is the one child so far. Later the launch runs would count as well
  // and could raise the figure.
  const double bare_peak = peak_megabytes(RUSAGE_CHILDREN);

  Times times;
  for (const fs::path& tour : tours) {
    play_tour(tour, times, slow);
    run_bare_loop();
    // The mean of the last two bare loops. The run before the first tour makes sure that there are
    // two.
    set_beside(times, (bare_frames.back() + bare_frames.rbegin()[1]) / 2);
  }
  print_table(times, bare_frames);
  // Printed before the scene changes below, which could raise this process's peak.
  fmt::print("Peak memory: {:.0f} MB, {:.0f} MB over the bare program's.\n", peak_megabytes(RUSAGE_SELF),
             peak_megabytes(RUSAGE_SELF) - bare_peak);
  if (!whole) return 0;

  const auto [before, after] = heap_around_scene_changes();
  fmt::print("Heap before and after 200 scene changes: {:.1f} MB and {:.1f} MB.\n", before, after);
  print_launch_times(programs);
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "bench: {}\n", failure.what());
  return 1;
}
