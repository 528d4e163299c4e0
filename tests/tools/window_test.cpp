#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/engine.h"
#include "support/fixture.h"

namespace pyxo {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

/// A program that the test starts, with its output thrown away. However the test ends, the program is asked to
/// end, then made to, and reaped: none is left behind.
class Child {
 public:
  /// `environment` changes the test's own: `NAME=VALUE` sets a variable, a bare `NAME` removes it. A `handed`
  /// descriptor becomes the program's descriptor 3.
  Child(const std::vector<std::string>& words, const std::vector<std::string>& environment, int handed = -1) {
    std::vector<std::string> variables;
    std::ranges::copy_if(environment, std::back_inserter(variables),
                         [](const auto& own) { return own.find('=') != std::string::npos; });
    for (char** variable = environ; *variable; ++variable) {
      const std::string_view line = *variable;
      const std::string_view name = line.substr(0, line.find('='));
      if (std::ranges::none_of(environment, [&](std::string_view own) { return own.substr(0, own.find('=')) == name; }))
        variables.emplace_back(line);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (handed >= 0) posix_spawn_file_actions_adddup2(&actions, handed, 3);
    const std::vector<char*> argv = pointers(words);
    const std::vector<char*> envp = pointers(variables);
    error_ = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error_ != 0) pid_ = -1;
  }
  ~Child() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    for (const auto give_up = steady_clock::now() + std::chrono::seconds(10); steady_clock::now() < give_up;) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  /// Zero once started, or why it could not be.
  int error() const { return error_; }
  bool running() {
    if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = -1;
    return pid_ > 0;
  }

 private:
  static std::vector<char*> pointers(const std::vector<std::string>& words) {
    std::vector<char*> list;
    list.reserve(words.size() + 1);
    for (const std::string& word : words) list.push_back(const_cast<char*>(word.c_str()));
    list.push_back(nullptr);
    return list;
  }

  pid_t pid_ = -1;
  int error_ = 0;
};

/// A virtual X screen with no window manager, whose picture lies in a file.
class BareScreen {
 public:
  BareScreen(int width, int height, const fs::path& folder) : picture_(folder / "Xvfb_screen0") {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return;
    // The server picks a free display and writes its number to descriptor 3 once it takes connections.
    server_.emplace(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", fmt::format("{}x{}x24", width, height),
                                 "-fbdir", folder.string(), "-nolisten", "tcp"},
        std::vector<std::string>{}, ends[1]);
    close(ends[1]);
    std::string number;
    pollfd reading{.fd = ends[0], .events = POLLIN};
    for (char digit = 0; poll(&reading, 1, 30'000) == 1 && read(ends[0], &digit, 1) == 1 && digit != '\n';)
      number += digit;
    close(ends[0]);
    if (!number.empty()) display_ = ":" + number;
  }

  /// Whether Xvfb could be started at all.
  bool installed() const { return server_ && server_->error() != ENOENT; }
  /// Empty where the server did not come up within 30 s.
  const std::string& display() const { return display_; }

  /// The colour at a point counted from the top left, as 0xRRGGBB.
  std::uint32_t pixel(int x, int y) const {
    // The file is a window dump: a header of big-endian 32-bit numbers, a colour map of 12-byte entries, then rows
    // of 4-byte pixels in blue, green, red order.
    std::ifstream file(picture_, std::ios::binary);
    const auto number = [&](int index) {
      std::array<unsigned char, 4> bytes{};
      file.seekg(std::streamoff{index} * 4);
      file.read(reinterpret_cast<char*>(bytes.data()), 4);
      return static_cast<int>((bytes[0] << 24U) | (bytes[1] << 16U) | (bytes[2] << 8U) | bytes[3]);
    };
    const std::streamoff header = number(0);
    const std::streamoff row = number(12);
    const std::streamoff colours = number(19);
    std::array<unsigned char, 4> bgr{};
    file.seekg(header + colours * 12 + y * row + std::streamoff{x} * 4);
    file.read(reinterpret_cast<char*>(bgr.data()), 4);
    return (bgr[2] << 16U) | (bgr[1] << 8U) | bgr[0];
  }

 private:
  fs::path picture_;
  std::optional<Child> server_;
  std::string display_;
};

// Full screen is a window manager's to grant. Without one, the window stayed as large as it was made while the game
// drew for the whole screen: the stage was cut off around its middle, and presses landed elsewhere.
TEST(Window, AtFullScreenWithoutAWindowManagerTheStageAndItsBarsFillTheScreen) {
  const playtest::TemporaryFolder folder;
  constexpr int kWidth = 2400;
  constexpr int kHeight = 1080;  // A stage of 1920x1080 between two bars of 240 pixels.
  const BareScreen screen(kWidth, kHeight, folder.path());
  if (!screen.installed()) GTEST_SKIP() << "Xvfb is not installed";
  ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";

  Child game({fmt::format("{}/pyxo", PYXO_PROGRAMS), "--fullscreen", "--data-dir", (folder.path() / "data").string(),
              "--scene", "Pyxo_Makeup_MainMenu"},
             {"DISPLAY=" + screen.display(), "SDL_AUDIODRIVER=dummy", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  ASSERT_EQ(game.error(), 0);

  const std::pair<int, int> corners[] = {{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}};
  const auto bars_shown = [&] {
    return std::ranges::all_of(corners,
                               [&](auto corner) { return screen.pixel(corner.first, corner.second) == kBarColour; });
  };
  // The sanitizer build takes a while to draw its first frame.
  for (const auto give_up = steady_clock::now() + std::chrono::seconds(60);
       !bars_shown() && game.running() && steady_clock::now() < give_up;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(game.running()) << "the game stopped";
  for (const auto& [x, y] : corners) EXPECT_EQ(screen.pixel(x, y), kBarColour) << x << ", " << y;
  for (const int x : {241, kWidth / 2, kWidth - 242}) EXPECT_NE(screen.pixel(x, kHeight / 2), kBarColour) << x;
}

}  // namespace
}  // namespace pyxo
