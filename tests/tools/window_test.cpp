#include <signal.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "support/fixture.h"

namespace pyxo {
namespace {

namespace fs = std::filesystem;

/// A virtual X screen with no window manager, whose picture lies in a file.
class BareScreen {
 public:
  BareScreen(int width, int height, const fs::path& folder) : picture_(folder / "Xvfb_screen0") {
    const std::string command =
        fmt::format("Xvfb -displayfd 1 -screen 0 {}x{}x24 -fbdir '{}' -nolisten tcp -br 2>/dev/null & echo $!", width,
                    height, folder.string());
    pipe_ = popen(command.c_str(), "r");
    pid_ = read_number();
    display_ = read_number();
  }
  ~BareScreen() {
    if (pid_ > 0) kill(pid_, SIGTERM);
    if (pipe_) pclose(pipe_);
  }
  BareScreen(const BareScreen&) = delete;
  BareScreen& operator=(const BareScreen&) = delete;

  int display() const { return display_; }

  /// The colour at a point counted from the top left, as 0xRRGGBB: black where only the background shows.
  std::uint32_t pixel(int x, int y) const {
    // The file is a window dump: a header of big-endian 32-bit numbers, a colour map, then rows of 4-byte pixels
    // in blue, green, red order.
    std::ifstream file(picture_, std::ios::binary);
    const auto number = [&](int index) {
      std::array<unsigned char, 4> bytes{};
      file.seekg(index * 4);
      file.read(reinterpret_cast<char*>(bytes.data()), 4);
      return static_cast<int>((bytes[0] << 24U) | (bytes[1] << 16U) | (bytes[2] << 8U) | bytes[3]);
    };
    const int header = number(0);
    const int colours = number(19);
    const int row = number(12);
    std::array<unsigned char, 4> bgr{};
    file.seekg(header + colours * 12 + y * row + x * 4);
    file.read(reinterpret_cast<char*>(bgr.data()), 4);
    return (bgr[2] << 16U) | (bgr[1] << 8U) | bgr[0];
  }

 private:
  int read_number() {
    int number = -1;
    if (pipe_ && std::fscanf(pipe_, "%d", &number) != 1) number = -1;
    return number;
  }

  fs::path picture_;
  FILE* pipe_ = nullptr;
  int pid_ = -1;
  int display_ = -1;
};

// Full screen is a window manager's to grant. Without one, the window stayed as large as it was made while the game
// drew for the whole screen: the stage was cut off around its middle, and presses landed elsewhere.
TEST(Window, AtFullScreenWithoutAWindowManagerTheStageAndItsBarsFillTheScreen) {
  if (std::system("command -v Xvfb >/dev/null") != 0) GTEST_SKIP() << "Xvfb is not installed";
  const playtest::TemporaryFolder folder;
  constexpr int kWidth = 2400;
  constexpr int kHeight = 1080;  // A stage of 1920x1080 between two bars of 240 pixels.
  const BareScreen screen(kWidth, kHeight, folder.path());
  ASSERT_GE(screen.display(), 0);

  const std::string game = fmt::format(
      "env DISPLAY=:{} SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '{}/pyxo' --fullscreen --data-dir '{}' "
      "--scene Pyxo_Makeup_MainMenu >/dev/null 2>&1 & echo $!",
      screen.display(), PYXO_PROGRAMS, (folder.path() / "data").string());
  FILE* started = popen(game.c_str(), "r");
  int pid = -1;
  ASSERT_EQ(std::fscanf(started, "%d", &pid), 1);
  pclose(started);

  constexpr std::uint32_t bar = 0x2b1226;
  const std::pair<int, int> corners[] = {{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}};
  const auto all_bars = [&] {
    return std::ranges::all_of(corners, [&](auto corner) { return screen.pixel(corner.first, corner.second) == bar; });
  };
  for (const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
       !all_bars() && std::chrono::steady_clock::now() < give_up;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  for (const auto& [x, y] : corners) EXPECT_EQ(screen.pixel(x, y), bar) << x << ", " << y;
  for (const int x : {245, kWidth / 2, kWidth - 246})
    EXPECT_NE(screen.pixel(x, kHeight / 2), bar) << "the stage at " << x;
  kill(pid, SIGTERM);
  for (int tries = 0; tries < 100 && kill(pid, 0) == 0; ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

}  // namespace
}  // namespace pyxo
