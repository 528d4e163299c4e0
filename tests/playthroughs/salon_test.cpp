/*
 * Dresses one character, makes up its half-length figure and relaunches, checking that the look
 * passes from the dress-up scene to the make-up scene and survives in the save.
 */
#include "salon/make_up.h"
#include "salon/salon_fixture.h"

namespace pyxo::salon {
namespace {

using SalonPlaythrough = SalonTest;

TEST_F(SalonPlaythrough, FromTheMenuThroughBothPhotosToTheHubAndTheLookOutlastsARestart) {
  const std::vector<std::string> look{"Dress_4", "Shoes_3", "Wings_2", "Hair_11", "Crown_2", "Glasses_1", "Necklace_4"};
  launch_to_main_menu();
  play->tap("Salon_Button");
  play->until("CharSelectionScene");
  play->tap("Character4");
  play->until("DressUpScene");
  // The category to open is the part before the underscore: "Hair_11" is picked under "Hair".
  for (const std::string& item : look) pick(split(item, '_').front(), item);
  play->tap("FrameBtn");
  play->tap("NextBtn");

  play->until("MakeUpScene");
  EXPECT_THAT(showing(find("HalfChar4")), Contains("Hair_11"));
  pick("Lipstick", "Lipstick_4");
  rub_lips();
  pick("EyeShadow", "EyeShadow_2");
  rub_eyelids();
  EXPECT_TRUE(find<MakeUp_Script>().helper);
  EXPECT_TRUE(find<MakeUp_Script>().helper1);
  play->tap("FrameBtn");
  play->tap("NextBtn");
  play->until("Pyxo_Makeup_Hub");

  launch_to_main_menu();
  play->tap("Salon_Button");
  play->until("CharSelectionScene");
  // A superset is enough, since the figure may show parts besides the chosen items.
  EXPECT_THAT(showing(find("Character4")), testing::IsSupersetOf(look));
  EXPECT_THAT(showing(find("Character3")), Contains("DTail_Char3"));
}

}  // namespace
}  // namespace pyxo::salon
