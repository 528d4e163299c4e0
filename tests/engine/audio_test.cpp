/*
 * Checks that a sound stops at its end, when its object is switched off or, for music, when
 * another piece starts.
 */
#include "scenes/kit/kit.h"
#include "shell/music.h"
#include "support/fixture.h"

namespace pyxo {
namespace {

using Sound = GameTest;

TEST_F(Sound, PlaysForItsLengthOrUntilItsObjectGoes) {
  enter([](Object& scene) {
    kit::sound(scene, "Chime", "Kit/Win1");
    kit::looping_sound(scene, "Loop", "kit/pop");
  });
  AudioSource& chime = find("Chime").sound();
  AudioSource& loop = find("Loop").sound();
  chime.play();
  loop.play();
  play->wait(1);
  // The chime lasts between 1 and 1.2 seconds, so it still sounds here, and this call must not
  // start it again.
  chime.play_if_silent();
  EXPECT_EQ(count_of("sound", "Chime"), 1);
  play->wait(0.2);
  EXPECT_FALSE(chime.playing());
  EXPECT_TRUE(loop.playing());
  loop.object().set_active(false);
  EXPECT_FALSE(loop.playing());
}

TEST_F(Sound, OnePieceOfMusicEndsAnother) {
  enter([](Object& scene) { kit::looping_sound(scene, "Other", "music/theme"); });
  ASSERT_TRUE(background_music().playing());
  find("Other").sound().play();
  EXPECT_FALSE(background_music().playing());
}

}  // namespace
}  // namespace pyxo
