/*
 * Drives a running game through `play` and checks the order and number of calls that objects,
 * components and routines get. A test typically builds its tree in the function given to enter(),
 * steps some frames and compares the diary, where the probes write lines such as "A created". The
 * probes of a test share that one diary, so its order is the order of calls across objects. Clear
 * it before the part to be measured, or entries from the setup count too.
 */
#include "support/fixture.h"
#include "support/probe.h"

namespace pyxo {
namespace {

class Scene : public GameTest {
 protected:
  Probe::Diary diary;
};

class Lifecycle : public Probe {
 public:
  using Probe::Probe;

  // "Last" is the child added last, so finding it here proves that the tree was complete before
  // the first on_create ran.
  void on_create() override { note(try_find("Last") ? "created" : "created too early"); }
  void on_start() override { note("started"); }
  void on_destroy() override { note("destroyed"); }
};

// Waits before it notes, so the first tick comes one period after the start. The parameters are
// values because the coroutine frame must keep them across each wait.
Routine note_every(Handle<Probe> probe, double period) {
  while (true) {
    co_await seconds(period);
    probe->note("tick");
  }
}

TEST_F(Scene, BuildsTheWholeTreeThenCreatesThenStarts) {
  enter([&](Object& scene) {
    scene.add_child("A").add<Lifecycle>(diary);
    scene.add_child("Asleep").set_active(false).add<Lifecycle>(diary);
    scene.add_child("Last").add<Lifecycle>(diary);
  });
  EXPECT_THAT(diary, ElementsAre("A created", "Last created", "A started", "Last started"));
  EXPECT_EQ(try_find("Asleep"), nullptr);

  diary.clear();
  world().scene().child("Asleep").set_active(true);
  play->step();
  EXPECT_THAT(diary, ElementsAre("Asleep created", "Asleep started"));
}

TEST_F(Scene, TheLastRequestOfAFrameWinsAndAnUnknownSceneChangesNothing) {
  enter([](Object&) {});
  load_scene("MainMenu");
  load_scene(2);
  play->expect_error("no scene named \"Nowhere\"");
  load_scene("Nowhere");
  play->step();
  EXPECT_EQ(scenes().current().index, 2);
  EXPECT_EQ(count_of("scene", "Pyxo_Makeup_MainMenu"), 0);

  load_scene_async("MainMenu");
  play->step();
  EXPECT_EQ(scenes().current().index, 2);
  play->step();
  EXPECT_EQ(scenes().current().index, 1);
}

TEST_F(Scene, OnlyKeptObjectsSurviveALoadAndHandlesToTheOthersTurnEmpty) {
  Handle<Object> kept;
  Handle<Probe> lost;
  enter([&](Object& scene) {
    kept = scene.add_child("Kept");
    lost = scene.add_child("Last").add<Lifecycle>(diary);
  });
  kept->keep_across_scenes();
  enter([](Object&) {});
  EXPECT_EQ(try_find("Kept"), kept.get());
  EXPECT_THAT(diary, Contains("Last destroyed"));
  EXPECT_THROW(lost->poke(), Missing);
}

TEST_F(Scene, AWaitEndsOnTheFirstLaterFrameAtItsTimeAndCarriesNothingOver) {
  enter([&](Object& scene) { scene.add_child("A").add<Probe>(diary); });
  // A frame lasts 1/60 s and a wait rounds up to whole frames: 0.11 s is 6.6 frames, so 7. Three
  // such waits end at frame 21; if the remainder were carried over, the third would end at frame
  // 20 and the first check below would see 3 entries.
  const std::pair<double, int> frames_for[] = {{0, 1}, {0.01, 1}, {0.1, 6}, {0.11, 7}, {0.3, 18}};
  for (const auto& [period, frames] : frames_for) {
    diary.clear();
    auto& probe = find<Probe>();
    RoutineHandle run = probe.run(note_every(probe, period));
    play->step(3 * frames - 1);
    EXPECT_EQ(diary.size(), 2) << period;
    play->step();
    EXPECT_EQ(diary.size(), 3) << period;
    run.stop();
  }
}

TEST_F(Scene, ARoutineOutlivesItsComponentsSwitchButNotItsOwner) {
  // With a period of 0 the routine ticks once a frame, so 5 frames give 5 ticks if it lives.
  // Switching the parent off ends it for good, even when the parent is switched on again at once.
  const std::pair<std::function<void(Probe&)>, int> ticks_after[] = {
      {[](Probe& probe) { probe.set_enabled(false); }, 5},
      {[](Probe& probe) { probe.object().parent().set_active(false).set_active(true); }, 0},
      {[](Probe& probe) { probe.destroy(); }, 0},
      {[](Probe& probe) { probe.object().parent().destroy(); }, 0},
  };
  for (const auto& [change, ticks] : ticks_after) {
    enter([&](Object& scene) { scene.add_child("Parent").add_child("A").add<Probe>(diary); });
    auto& probe = find<Probe>();
    probe.run(note_every(probe, 0));
    play->step();
    diary.clear();
    change(probe);
    play->step(5);
    EXPECT_EQ(diary.size(), ticks);
  }
}

// Destruction does not cut the routine off in the middle: it runs on to its next wait, with the
// handle still good, and is not resumed after that.
Routine destroy_itself(Handle<Probe> probe) {
  co_await next_frame();
  probe->object().destroy();
  probe->note("still here");
  co_await next_frame();
  ADD_FAILURE() << "resumed after its owner's death";
}

Routine miss_an_object() {
  co_await next_frame();
  find("Unicorn");
  ADD_FAILURE() << "went on after a failure";
}

Routine await(Routine inner) {
  co_await std::move(inner);
  ADD_FAILURE() << "went on after its inner routine was cut off";
}

TEST_F(Scene, ARoutineMayDestroyItsObjectAndAMissingObjectEndsOnlyOneRoutine) {
  enter([&](Object& scene) {
    scene.add_child("A").add<Probe>(diary);
    scene.add_child("B").add<Probe>(diary);
  });
  auto& a = find("A").get<Probe>();
  auto& b = find("B").get<Probe>();
  play->expect_error("Unicorn");
  a.run(await(destroy_itself(a)));
  b.run(await(miss_an_object()));
  b.run(note_every(b, 0.05));
  play->step(3);
  EXPECT_THAT(diary, ElementsAre("A still here", "B tick"));
  EXPECT_THAT(play->texts_of("error"), ElementsAre("Probe: the scene has no active object \"Unicorn\""));
}

TEST_F(Scene, WhatIsDestroyedDuringDispatchGetsNoFurtherCalls) {
  enter([&](Object& scene) {
    auto& first = scene.add_child("A").add<Probe>(diary);
    auto& second = scene.add_child("B").add<Probe>(diary);
    // Does nothing until "Go" exists, which the test adds after clearing the diary. The closure
    // belongs to the component it destroys and goes on using `scene`, so that component has to
    // outlast the call.
    first.each_frame = [&] {
      if (!try_find("Go")) return;
      find("B").destroy();
      first.object().destroy();
      for (int i = 0; i < 100; ++i) scene.add_child("New").add<Probe>(diary);
    };
    second.each_frame = [&second] { second.note("frame"); };
  });
  diary.clear();
  world().scene().add_child("Go");
  play->step(2);
  EXPECT_THAT(diary, IsEmpty());
  EXPECT_EQ(live_components<Probe>().size(), 100);
}

TEST_F(Scene, MessagesAndTimedCallsFindHandlersByName) {
  enter([&](Object& scene) { scene.add_child("A").add<Probe>(diary); });
  find("A").send("count", -7);
  play->expect_error("has the handler \"typo\"");
  find("A").send("typo");
  EXPECT_THAT(diary, ElementsAre("A -7"));
  EXPECT_EQ(play->texts_of("error").size(), 1);
  // The original has answered a message already; its copy answers for itself.
  find("A").copy_into(world().scene()).rename("B");
  find("B").send("count", 5);
  EXPECT_THAT(diary, ElementsAre("A -7", "B 5"));

  diary.clear();
  find<Probe>().call_every("poke", 0.5, 0.11);
  find<Probe>().call_after("count", 3);
  // Calls fall due at 0.5, 0.61 and so on to 1.6, which makes 11. Unlike a routine's wait, the
  // schedule keeps its remainders: rounding each 0.11 s up to 7 frames would give 10.
  play->wait(1.6);
  EXPECT_EQ(diary.size(), 11);
  find<Probe>().cancel_calls("poke");
  play->wait(3);
  EXPECT_EQ(diary.size(), 12);
  EXPECT_EQ(diary.back(), "A 0");
}

// Has no copying code of its own, so the engine has to redirect the handles that point inside the
// copied tree.
struct Pointing : Component {
  std::vector<Handle<Object>> targets;
};

TEST_F(Scene, ACopyRefersToItsOwnPartsAndToTheSameOutsiders) {
  Handle<Object> original;
  enter([&](Object& scene) {
    original = scene.add_child("Templates").set_active(false).add_child("Bottle");
    original->add<Pointing>().targets = {original->add_child("Cork", {0, 1}), scene.add_child("Last")};
    original->child(0).add<Lifecycle>(diary);
  });
  EXPECT_THAT(diary, IsEmpty());
  Object& copy = original->copy_into(world().scene());
  EXPECT_THAT(diary, ElementsAre("Cork created"));
  EXPECT_EQ(copy.get<Pointing>().targets[0].get(), &copy.child(0));
  EXPECT_EQ(copy.get<Pointing>().targets[1].get(), &find("Last"));
  EXPECT_EQ(original->get<Pointing>().targets[0].get(), &original->child(0));
}

TEST_F(Scene, ReparentingKeepsThePlaceUnderFlatParentsAndSurvivesVanishedOnes) {
  enter([](Object& scene) {
    scene.add_child("Flat", {1, 2}).set_scale({2, 2, 0}).set_rotation(90);
    scene.add_child("Nothing").set_scale(0);
    scene.add_child("Item", {3, 1});
  });
  Object& item = find("Item");
  // To stay at (3, 1) the item needs the local position (-0.5, -1): its offset (2, -1) turned back
  // by 90 degrees and halved. The parent's z scale of 0 cannot be divided by.
  item.set_parent(find("Flat"));
  EXPECT_THAT(item.world_position(), Near(Vec3(3, 1, 0)));
  EXPECT_THAT(item.to_world({1, 0}), Near({4, 1}));

  item.set_parent(find("Nothing"));
  // No local position can undo a scale of 0, so the demand is merely for finite numbers once the
  // scale is back.
  find("Nothing").set_scale(1);
  EXPECT_TRUE(std::isfinite(glm::length(item.to_world({1, 1}))));
}

TEST_F(Scene, FixedStepsFollowGameTimeAndAStallIsCapped) {
  struct Counter : Component {
    int steps = 0;
    void on_fixed_step() override { ++steps; }
  };
  enter([](Object& scene) { scene.add_child("A").add<Counter>(); });
  int& steps = find<Counter>().steps = 0;
  play->wait(1);
  EXPECT_EQ(steps, 50);
  // One frame of 30 s yields 5 fixed steps of 0.02 s, so this stall counts for just 0.1 s.
  play->game().step(30);
  EXPECT_EQ(steps, 55);
  set_paused(true);
  play->wait(1);
  EXPECT_EQ(steps, 55);
}

TEST_F(Scene, ALateFrameSeesWhereThisFramesRoutinesAndTweensHavePutThings) {
  struct Watcher : Component {
    std::vector<Vec2> in_frame;  ///< Where it stands across, and how far it is turned.
    std::vector<Vec2> late;
    Vec2 pose() const { return {object().position().x, object().rotation().z}; }
    void on_frame() override { in_frame.push_back(pose()); }
    void on_late_frame() override { late.push_back(pose()); }
  };
  enter([](Object& scene) { scene.add_child("A").add<Watcher>(); });
  auto& watcher = find<Watcher>();
  // The object is a parameter, not a capture: the closure dies at the end of this statement, while
  // the coroutine frame lives on.
  watcher.run([](Object& a) -> Routine {
    co_await next_frame();
    a.set_rotation({0, 0, 30});
  }(watcher.object()));
  watcher.object().move_to({1, 0}, 0);
  watcher.in_frame.clear();
  watcher.late.clear();
  play->step();
  // on_frame still sees the old pose; the tween and the routine act after it and before
  // on_late_frame.
  EXPECT_THAT(watcher.in_frame, ElementsAre(Vec2(0, 0)));
  EXPECT_THAT(watcher.late, ElementsAre(Vec2(1, 30)));
}

}  // namespace
}  // namespace pyxo
