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
  start(GameMode::Easy, 20);
  for (std::size_t id = 0; id < kLiquidColours.size(); ++id) {
    const Bitmap region = level().pic->region_of(static_cast<int>(id)).manager->sprite->pixels();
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
  for (const auto& [won, record] : {std::pair{5, 5}, {3, 5}, {6, 6}, {9, 9}, {20, 20}, {3, 20}}) {
    ResourceManager::CompleteLevel(GameMode::Normal, won);
    EXPECT_EQ(saved().get_int("Normal_Level_Complete"), record);
  }
  for (const auto& [stored, next] : {std::pair{4, 5}, {-7, 1}, {std::numeric_limits<int>::max(), 0}}) {
    saved().set("Hard_Level_Complete", stored);
    EXPECT_EQ(ResourceManager::GetLevel(GameMode::Hard).no, next);
  }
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
  saved().set("Easy_Level_Complete", 20);
  saved().set("newgame1", 1);
  enter("Pyxo_Makeup_Hub");
  play->tap("ColoringPuzzle");
  play->until("Gameplay");
}

TEST_F(Levels, AFaultIsNamedAndSpoilsOnlyItsOwnLevel) {
  launch();
  play->expect_error("odd.json");
  const LevelGroup group = LevelGroup::parse(R"({"levels": [
    {"no": 1, "map": [{"values": [0, 8]}]}, {"no": 2, "map": [{"values": [0, 0, 0, 0, 0]}]},
    {"no": 3, "map": [{"values": [-1]}]}, {"no": 9, "map": [{}]}, {"no": 5, "map": 7},
    {"no": 6, "map": [{"values": [2, 2, 0, 2]}, {}]}]})",
                                             "odd.json");
  ASSERT_EQ(group.levels.size(), 6);
  for (int i = 0; i < 5; ++i) {
    EXPECT_THAT(play->texts_of("error").at(i), HasSubstr(fmt::format("odd.json, level {}:", i + 1)));
    EXPECT_THAT(group.levels[i].map, IsEmpty());
  }
  EXPECT_THAT(group.levels[5].LiquidDataMap(),
              ElementsAre(ElementsAre(LiquidData{2, 2}, LiquidData{0, 1}, LiquidData{2, 1}), IsEmpty()));
  EXPECT_THAT(LevelGroup::parse("{}", "bare.json").levels, IsEmpty());
  EXPECT_THAT(LevelGroup::parse(R"({"levels": [)", "odd.json").levels, IsEmpty());
  EXPECT_EQ(play->texts_of("error").size(), 6);

  start(group.levels[0].map, 1);
  play->until("Gameplay");
  EXPECT_FALSE(saved().has("Easy_Level_Complete"));
}

}  // namespace
}  // namespace pyxo::colouring
