/*
 * Plays the shipped puzzle levels and checks how level files and saved progress are interpreted.
 * EveryLevel runs once for each game mode and takes its twenty levels through sorting, spraying
 * and the recorded win. The Levels tests feed LevelGroup::parse with faulty text or put odd values
 * into the save, then compare the resulting levels with the messages logged. A level whose no is 0
 * stands for no level.
 */
#include <set>

#include "colouring/puzzle/spray.h"
#include "levels/solver.h"
#include "support/puzzle_fixture.h"

namespace pyxo::colouring {
namespace {

class EveryLevel : public PuzzleTest, public testing::WithParamInterface<GameMode> {};

TEST_P(EveryLevel, IsSortedAndSprayedToAWin) {
  enter("Gameplay");
  ASSERT_EQ(ResourceManager::GetLevels(GetParam()).size(), 20);
  std::size_t colours = 2;
  for (int no = 1; no <= 20; ++no) {
    SCOPED_TRACE(no);
    start(GetParam(), no);
    EXPECT_TRUE(std::ranges::none_of(level().Level.map, levels::finished));
    // The bound carries over from the level before, so pictures may not lose regions on the way
    // from level 1, with at least 2, to level 20, with at least 7.
    EXPECT_GE(level().pic->scratchCards.size(), colours);
    colours = level().pic->scratchCards.size();
    sort();
    EXPECT_EQ(live_components<Drag>().size(), colours) << "one can for each region";
    EXPECT_EQ(level().CurrentState, LevelManager::State::Playing) << "sorting alone wins nothing";
    spray_all();
    play->await("Continue_Button");
    EXPECT_EQ(ResourceManager::GetCompletedLevel(GetParam()), no);
  }
  EXPECT_GE(colours, 7);
}

INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::ValuesIn(kGameModes),
                         [](const auto& test) { return std::string(name_of(test.param)); });

using Levels = PuzzleTest;

TEST_F(Levels, ARegionHasTheColourOfItsLiquid) {
  // The loop asks for a region of every liquid colour, so it needs a level whose picture has them
  // all.
  start(GameMode::Easy, 20);
  for (std::size_t id = 0; id < kLiquidColours.size(); ++id) {
    const Bitmap region = level().pic->region_of(static_cast<int>(id)).manager->sprite->pixels();
    // Scans row by row for the first fully opaque pixel, since a half-clear edge need not show the
    // pure colour. The region must contain one, as nothing else ends the search.
    int pixel = 0;
    while (region.at(pixel % region.width, pixel / region.width)[3] < 255) ++pixel;
    EXPECT_THAT(region.pixel(pixel % region.width, pixel / region.width), Near(rgb(kLiquidColours[id]), 0.01F)) << id;
  }
}

TEST_F(Levels, TheStoreAnswersByPositionAndNeverLowersTheRecord) {
  launch();
  EXPECT_EQ(ResourceManager::GetLevel(GameMode::Easy, 1).no, 0) << "there is no store yet";
  EXPECT_FALSE(start_next_easy_level());
  enter("Pyxo_Makeup_Hub");
  for (const auto& [asked, found] : {std::pair{0, 0}, {1, 1}, {20, 20}, {21, 0}}) {
    EXPECT_EQ(ResourceManager::GetLevel(GameMode::Easy, asked).no, found);
  }
  // Each win meets the record left by the one before: 5 then 3 leaves 5, and 20 then 3 leaves 20,
  // so replaying an early level loses nothing.
  for (const auto& [won, record] : {std::pair{5, 5}, {3, 5}, {6, 6}, {9, 9}, {20, 20}, {3, 20}}) {
    ResourceManager::CompleteLevel(GameMode::Normal, won);
    EXPECT_EQ(saved().get_int("Normal_Level_Complete"), record);
  }
  // The next level is the record plus one, but -7 counts as no progress and gives 1, and the
  // largest int gives 0, the missing level, instead of overflowing.
  for (const auto& [stored, next] : {std::pair{4, 5}, {-7, 1}, {std::numeric_limits<int>::max(), 0}}) {
    saved().set("Hard_Level_Complete", stored);
    EXPECT_EQ(ResourceManager::GetLevel(GameMode::Hard).no, next);
  }
  GameManagerColoing::LoadGame({GameMode::Hard, ResourceManager::GetLevel(GameMode::Hard, 3)}, true);
  GameManagerColoing::LoadGame({GameMode::Normal, ResourceManager::GetLevel(GameMode::Normal, 5)}, true);
  play->until("ColoingGame");
  EXPECT_EQ(level().GameMode, GameMode::Normal);
  EXPECT_EQ(level().levelNum, 5) << "the later hand-over counts";
}

TEST_F(Levels, WithNothingHandedOverTheNextEasyLevelIsPlayedAndAfterTheLastTheMenuOpens) {
  launch();
  saved().set("Easy_Level_Complete", 3);
  enter("Splash");
  play->wait(3.9);
  EXPECT_EQ(scenes().current().name, "Splash");
  await_level(GameMode::Easy, 4);

  launch();
  enter("ColoingGame");
  EXPECT_EQ(level().levelNum, 4);
  // With all 20 levels done there is no next one, so the hub's button has to lead to the puzzle's
  // menu.
  saved().set("Easy_Level_Complete", 20);
  saved().set("newgame1", 1);
  enter("Pyxo_Makeup_Hub");
  play->tap("ColoringPuzzle");
  play->until("Gameplay");
}

TEST_F(Levels, EveryShippedLevelIsReadWithoutAFaultAndHasThePicturesColours) {
  enter("Gameplay");
  const std::vector<int>& pictures = ResourceManager::Instance()->_pictureColours.value();
  ASSERT_EQ(pictures.size(), 20);
  for (const GameMode mode : kGameModes) {
    for (const Level& level : ResourceManager::GetLevels(mode)) {
      std::set<int> colours;
      for (const LevelColumn& column : level.map) colours.insert(column.begin(), column.end());
      // Pictures are listed by level, so level 1 reads entry 0. The set counts a colour id once,
      // however many units of it the bottles hold.
      EXPECT_EQ(colours.size(), pictures.at(level.no - 1)) << name_of(mode) << " " << level.no;
    }
  }
  EXPECT_THAT(play->texts_of("error"), IsEmpty());
}

TEST_F(Levels, AFaultIsNamedWithWhatToMendAndSpoilsOnlyItsOwnLevel) {
  launch();
  play->expect_error("odd.json");
  // Each pair holds a record and the message it must cause. The good level 1 comes before them in
  // the file, so entry 0 is level 2. Keep the order, for several messages depend on the place in
  // the list.
  const std::pair<const char*, const char*> kFaults[] = {
      {R"({"no": 2, "map": [{"values": [0, 0, 0, 0]}, {"values": [8]}]})", "bottle 2 holds 8, which is no colour id"},
      {R"({"no": 3, "map": [{"values": [0, 0, 0, 0, 0]}]})", "bottle 1 holds 5 units, and a bottle holds at most 4"},
      {R"({"no": 4, "map": [{"values": [-1]}]})", "bottle 1 holds -1, which is no colour id"},
      {R"({"no": 5, "map": [{"values": [1.5]}]})", "bottle 1 holds 1.5, which is no colour id"},
      {R"({"no": 9, "map": [{}]})", R"(its "no" is 9, but it is level 6 of the list)"},
      {R"({"map": [{}]})", R"(it has no "no"; give it "no": 7)"},
      {R"({"no": 8, "map": 7})", R"("map" holds 7, where a list of bottles belongs)"},
      {R"({"no": 9, "map": [{"values": "0000"}]})", R"("values" holds "0000", where a list of colour ids belongs)"},
      {R"({"no": 10, "map": [[0, 0, 0, 0]]})", R"(bottle 1 is [0,0,0,0], where an object with "values" belongs)"},
      {R"({"no": 11, "map": []})", "it has no bottles"},
      {R"({"no": 12, "map": [{"values": [1, 1, 1, 1]}, {}]})", "it has 0 units of the colour 0 (pink)"},
      {R"({"no": 13, "map": [{"values": [0, 0, 0, 0]}, {"values": [1, 1, 1]}]})",
       "it has 3 units of the colour 1 (green)"},
      {"14", R"(it is 14, where an object with "no" and "map" belongs)"},
      {R"({"no": 15, "map": [{"values": [0, 0, 0, 0]}, {"values": [1, 1, 1, 1]}, {"values": [2, 2, 2, 2]}]})",
       "it has 3 colours, but its picture has 2; give it 4 units of each of the colour ids 0 to 1"},
      {R"({"no": 16, "map": [{"values": [0, 0, 0, 0]}, {"values": [1, 1, 1, 1]}]})",
       "there is no picture for it, only for the levels 1 to 15"}};
  std::string file = R"({"levels": [{"no": 1, "map": [{"values": [1, 1, 0, 1]}, {"values": [0, 0, 1, 0]}, {}]})";
  for (const auto& [record, fault] : kFaults) file += std::string(", ") + record;
  // There are 15 faults, so the pictures cover levels 1 to 15 with two colours each. The last
  // fault is level 16, well formed but without a picture.
  const std::vector<int> pictures(std::size(kFaults), 2);
  const LevelGroup group = LevelGroup::parse(file + "]}", "odd.json", pictures);

  ASSERT_EQ(group.levels.size(), std::size(kFaults) + 1);
  // Neighbouring units of one colour merge into a pair of colour and count: 1, 1, 0, 1 becomes {1,
  // 2}, {0, 1}, {1, 1}.
  EXPECT_THAT(group.levels[0].LiquidDataMap(),
              ElementsAre(ElementsAre(LiquidData{1, 2}, LiquidData{0, 1}, LiquidData{1, 1}),
                          ElementsAre(LiquidData{0, 2}, LiquidData{1, 1}, LiquidData{0, 1}), IsEmpty()));
  ASSERT_EQ(play->texts_of("error").size(), std::size(kFaults));
  // Messages start at level 2 and levels at 1, hence the indexes no - 2 and no - 1. A faulty level
  // takes its number from its place: the sixth record says 9 and still becomes level 6, with an
  // empty map.
  for (int no = 2; const auto& [record, fault] : kFaults) {
    EXPECT_THAT(play->texts_of("error").at(no - 2), HasSubstr(fmt::format("odd.json, level {}: {}", no, fault)));
    EXPECT_EQ(group.levels.at(no - 1).no, no);
    EXPECT_THAT(group.levels.at(no++ - 1).map, IsEmpty());
  }

  // Level 2 has an empty map, so starting it must lead back to the menu without counting as a win.
  start(group.levels[1].map, 2);
  play->until("Gameplay");
  EXPECT_FALSE(saved().has("Easy_Level_Complete"));
}

TEST_F(Levels, AFileThatIsCutShortGarbledOrOfTheWrongShapeGivesItsModeNoLevels) {
  launch();
  play->expect_error("bad.json cannot be read, so none of its levels can be played");
  // The text cut off inside "val is 35 characters long, so the parser gives up at column 36.
  for (const auto& [text, fault] :
       {std::pair{"", "unexpected end of input"},
        {R"({"levels": [{"no": 1, "map": [{"val)", "parse error at line 1, column 36"},
        {"\x89PNG\r\n\x1a\n\0\0", "syntax error"},
        {"null", R"(it holds null, where an object with a list "levels" belongs)"},
        {R"([{"no": 1}])", R"(it holds [{"no":1}], where an object)"},
        {R"({"levels": {"no": 1}})", R"("levels" holds {"no":1}, where a list of levels)"}}) {
    EXPECT_THAT(LevelGroup::parse(text, "bad.json").levels, IsEmpty());
    EXPECT_THAT(play->texts_of("error").back(), HasSubstr(fault));
  }
  EXPECT_THAT(LevelGroup::parse("{}", "bare.json").levels, IsEmpty());
  // The six faulty texts give six messages; "{}" yields no levels but is not reported.
  EXPECT_EQ(play->texts_of("error").size(), 6);
}

TEST_F(Levels, ProgressOfTheWrongTypeCountsAsNoneAndIsReported) {
  launch();
  for (const char* key : {"Easy_Level_Complete", "hints", "IsSoundEnable", "isStopTheMusic"}) {
    saved().set(key, std::string("\x01lots\xff"));
  }
  saved().set("complteFirstPlay", 1);
  enter("Pyxo_Makeup_Hub");
  EXPECT_EQ(ResourceManager::GetLevel(GameMode::Easy).no, 1);
  enter("ColoingGame");
  EXPECT_EQ(level().levelNum, 1);
  EXPECT_EQ(text_of("Hints"), "0");
  EXPECT_TRUE(find("PlaySound").sound().playing()) << "the music is on, and so are the bottles' sounds";
  play->tap(path_of(0));
  EXPECT_EQ(count_of("sound", "Holder"), 1);
  // The progress key is read both in the hub and in the game, yet each key may be logged just
  // once. The stray bytes around "lots" appear as question marks.
  for (const char* key : {"Easy_Level_Complete", "hints", "IsSoundEnable", "isStopTheMusic"}) {
    EXPECT_EQ(std::ranges::count_if(play->texts_of("log"),
                                    [key](const std::string& line) {
                                      return line.find(fmt::format(R"("?lots?" under "{}", where a whole number)",
                                                                   key)) != std::string::npos;
                                    }),
              1)
        << key;
  }
}

}  // namespace
}  // namespace pyxo::colouring
