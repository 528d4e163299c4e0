/*
 * Starts the built game, playtest and baker as separate processes and judges them by exit status,
 * printed lines and the files they leave. A test puts its input files in a temporary folder with
 * `write`, then `run` starts a program inside that folder and reads back what it printed. `out`
 * and `err` are replaced by the next run, so they must be checked before it. The baker's test goes
 * on baking into one folder, since its second count depends on what the first bake left there.
 */
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "support/fixture.h"

namespace pyxo {
namespace {

namespace fs = std::filesystem;

/// Runs the built programs as a user would.
class Programs : public testing::Test {
 protected:
  /// The exit status; `out` and `err` get the lines that it printed.
  int run(const std::string& program, const std::string& arguments, const std::string& environment = "") {
    // The redirections apply after the `cd`, so `out` and `err` land in the temporary folder.
    // `arguments` and `environment` are unquoted for the shell to split into words, and `env`
    // takes both `-u NAME` and `NAME=VALUE`.
    const std::string command = fmt::format("cd '{}' && env {} '{}/{}' {} >out 2>err", folder.path().string(),
                                            environment, PYXO_PROGRAMS, program, arguments);
    const int status = std::system(command.c_str());
    out = lines_of("out");
    err = lines_of("err");
    // `std::system` gives a wait status, not the exit code: a program that exits with 1 comes back
    // as 256.
    return WEXITSTATUS(status);
  }

  std::vector<std::string> lines_of(const char* name) const {
    // What follows the last newline is dropped, so "a\nb\n" gives a and b. This counts on a
    // program ending its last line with a newline.
    std::vector<std::string> lines = split(read_file(folder.path() / name).value_or(""), '\n');
    lines.pop_back();
    return lines;
  }

  void write(const fs::path& name, std::string_view text) const {
    fs::create_directories((folder.path() / name).parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on disk before a
    // program is run. An existing file is replaced.
    std::ofstream(folder.path() / name) << text;
  }

  playtest::TemporaryFolder folder;
  std::vector<std::string> out;
  std::vector<std::string> err;
};

TEST_F(Programs, TheGameRefusesWhatItCannotDoInOneLine) {
  const std::tuple<const char*, const char*, const char*> refusals[] = {
      {"--frobnicate", "", "--frobnicate"},
      {"--scene Attic", "", "no scene named \"Attic\""},
      {"", "", "no display"},
      {"", "SDL_VIDEODRIVER=dummy", "OpenGL ES 3"},
  };
  for (const auto& [arguments, environment, reason] : refusals) {
    // Unsetting these keeps the desktop that runs the tests from giving the game a window. The
    // row's own variable follows the `-u` options, so `SDL_VIDEODRIVER=dummy` still takes effect.
    // A leak report would add lines to `err`, where exactly one is expected.
    const std::string without_display = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 ";
    EXPECT_NE(run("pyxo", fmt::format("--data-dir data {}", arguments), without_display + environment), 0) << reason;
    EXPECT_THAT(err, ElementsAre(HasSubstr(reason)));
  }
  EXPECT_EQ(run("pyxo", "--version"), 0);
  EXPECT_THAT(out, ElementsAre(testing::MatchesRegex("Pyxo Makeup [0-9.]+")));
}

TEST_F(Programs, PlaytestAnswersEachCommandAndFailsTheRunWhenOneFails) {
  write("script", R"(key Coins 41
key "a name" "two words"
key absent
state making_name nails
load 6
look CoinBar
drag Wax 0 0
events
look Bar/Red
shot picture.png
tap Spoon
wait soon
)");
  // Ten of the twelve commands succeed. The tap fails and the wait after it is still answered, so
  // a failure does not stop the script but does set the exit status.
  EXPECT_EQ(run("playtest", "script"), 1);
  std::vector<nlohmann::json> answers;
  for (const std::string& line : out) answers.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(answers.size(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(answers[i]["ok"], i < 10) << answers[i];
  EXPECT_EQ(answers[0]["value"], 41);
  EXPECT_EQ(answers[1]["value"], "two words");
  // `at` throws where the key is absent. `[]` would add a null, and the check would pass without
  // any answer.
  EXPECT_TRUE(answers[2].at("value").is_null());
  EXPECT_EQ(answers[3]["value"], "nails");
  EXPECT_EQ(answers[4]["scene"], "BlushMaker");
  EXPECT_EQ(answers[5]["objects"][1]["text"], "41");
  // Where the drag let go, in stage pixels and, through the maker's camera, in world units.
  const nlohmann::json& pointer = answers[6]["pointer"];
  EXPECT_EQ(pointer["held"], false);
  for (int axis = 0; axis < 2; ++axis) {
    const double centre = axis == 0 ? 640 : 360;
    // The stage's middle is the world's origin and 120 pixels make a unit, so a screen x of 760 is
    // 1 in the world. The same formula serves y, without a change of sign.
    EXPECT_NEAR(pointer["world"][axis].get<double>(), (pointer["screen"][axis].get<double>() - centre) / 120, 1e-3);
  }
  EXPECT_NE(pointer["screen"], answers[0]["pointer"]["screen"]);
  // The JSON library writes keys in alphabetical order and without spaces, which puts `kind` right
  // before `text`.
  EXPECT_THAT(answers[7]["events"].dump(), HasSubstr(R"("kind":"sound","text":"Down_Sound")"));
  EXPECT_EQ(answers[8]["objects"][0]["action"], "red_btn");
  EXPECT_EQ(answers[8]["objects"][0]["pressable"], false);
  EXPECT_EQ(Bitmap::load(folder.path() / "picture.png").width, 1280);
  EXPECT_THAT(answers[10]["error"].get<std::string>(), HasSubstr("cannot press \"Spoon\""));
}

TEST_F(Programs, PlaytestReachesBothStateObjectsAndRefusesAnOpenQuote) {
  write("script",
        "state GameManager.lips_name a\nstate lips_name \r\nstate earing_name \"b c\"\n"
        "state GameManager.earing_name\nkey Coins \"5\n");
  // A value written with the `GameManager.` prefix is read without it, and the other way round.
  // The second line's trailing space and carriage return must not count as a value, or it would
  // write instead of read.
  EXPECT_EQ(run("playtest", "script"), 1);
  EXPECT_THAT(out, ElementsAre(testing::_, HasSubstr(R"("value":"a")"), testing::_, HasSubstr(R"("value":"b c")"),
                               HasSubstr("quote is not closed")));
}

TEST_F(Programs, TheBakerDrawsOnlyWhatChangedAndNamesARowWhoseDrawingIsMissing) {
  const auto bake = [&](std::string_view sprites) {
    // The tables go in as an argument so that fmt leaves their braces alone. In the format string
    // itself, doubled braces stand for single ones.
    const char* tables = R"({"dots": [{"dot": "a"}, {"dot": "b"}, {"dot": "c"}]})";
    write("sprites/test.json", fmt::format(R"({{"density": 100, "tables": {}, "sprites": {{{}}}}})", tables, sprites));
    return run("bake", "--assets . sprites baked", "ASAN_OPTIONS=detect_leaks=0");
  };
  write("art/common.svg", "<svg></svg>");
  // The box reaches 20 pixels right of and above the origin, which is 0.2 units at density 100,
  // hence the centre at 0.1, 0.1. The rows give no `trim`, so the fill falls back to `main`.
  write("art/a.svg",
        R"svg(<svg><rect id="box" y="-20" width="20" height="20" fill="var(--trim, var(--main))"/></svg>)svg");
  const std::string boxes =
      R"("Box/{C}": {"art": "a.svg#box", "each": [{"C": "Red", "main": "#ff0000"}, {"C": "Blue", "main": "#0000ff"}]})";
  ASSERT_EQ(bake(boxes), 0);
  const Catalogue baked(folder.path() / "baked" / "index.tsv");
  const Sprite& blue = *baked.find("box/blue");
  EXPECT_EQ(blue.name, "Blue");
  EXPECT_THAT(blue.bounds.centre(), Near({0.1, 0.1}));
  EXPECT_EQ(Bitmap::load(folder.path() / "baked" / blue.file).pixel(12, 12), Color(0, 0, 1, 1));

  EXPECT_EQ(bake(boxes + R"(, "Icon": {"art": "a.svg#box", "fit": 50})"), 0);
  EXPECT_THAT(out, ElementsAre("3 sprites, 1 of them baked anew"));
  // The second list depends on the first: 1 dot and then 2 make 3 sprites, where pairing both rows
  // with the whole table would make 6.
  const std::string counted =
      R"("Row{row}/{dot}": {"art": "a.svg#box", "each": [[{"row": 1}, {"row": 2}], "dots:{row}"]})";
  EXPECT_EQ(bake(counted), 0);
  EXPECT_THAT(out, ElementsAre(testing::StartsWith("3 sprites"))) << "one dot in the first row, two in the second";
  // One name lacks the element inside an existing file, the other lacks the file. Both must be
  // reported in the same words.
  for (const char* missing : {"a.svg#ball", "b.svg"}) {
    EXPECT_EQ(bake(fmt::format(R"("Toys/Ball": "{}")", missing)), 1);
    EXPECT_THAT(err, ElementsAre(fmt::format("bake: test.json, row \"Toys/Ball\": there is no drawing {}", missing)));
  }
}

}  // namespace
}  // namespace pyxo
