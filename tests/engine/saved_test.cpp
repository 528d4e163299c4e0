/*
 * Puts the save through what it has to survive: wrong types, a growing log, damage, a folder that
 * cannot be written, a second game and a killed process. To see what was really kept, the tests
 * open the same path with a fresh Saved, whose answer comes from the disk. Problems it reports
 * land in the journal, and their number is part of the expected result. The file ending in "-wal"
 * is the log that takes the commits before they are folded into the save itself.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/core/files.h"
#include "support/fixture.h"

namespace pyxo {
namespace {

namespace fs = std::filesystem;

class Save : public testing::Test {
 protected:
  playtest::TemporaryFolder folder;
  // Built from the folder's path, so it must be declared after the folder.
  fs::path file = folder.path() / "save.db";
  Journal journal;
};

TEST_F(Save, KeepsBothTypesAndAnswersTheWrongOneWithTheDefault) {
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  const std::string awkward("it's\0\xff\"; DROP TABLE saved", 25);
  {
    Saved save(file);
    save.set("number", -7);
    save.set(awkward, awkward);
    save.set("digits", "12");
  }
  const Saved save(file);
  EXPECT_EQ(save.get_int("number"), -7);
  EXPECT_EQ(save.get_string(awkward), awkward);
  EXPECT_EQ(save.get_int("digits", 5), 5);
  EXPECT_EQ(save.get_string("number", "none"), "none");
  EXPECT_FALSE(save.has("Number"));
  EXPECT_THAT(journal.take(), IsEmpty());
}

std::uintmax_t size_of_log(const fs::path& file) {
  std::error_code ignored;
  // Without a log, file_size answers with the largest uintmax_t and not with 0, so callers that
  // compare sizes need the log to exist.
  return fs::file_size(file.string() + "-wal", ignored);
}

// A log that was folded into the file would be begun again by the next commit, which then waits for the disk.
TEST_F(Save, MakingItDurableLeavesTheLogToGoOnSoNoCommitWaitsForTheDisk) {
  Saved save(file);
  save.set("Coins", 4321);
  save.commit();
  save.make_durable();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::uintmax_t before = size_of_log(file);
  save.set("Coins", 4322);
  save.commit();
  EXPECT_GT(size_of_log(file), before);
  EXPECT_EQ(Saved(file).get_int("Coins"), 4322);
}

// Nobody asks for it to be made durable: the log's own length does, and that keeps it short. A page in the log
// takes a few bytes more than in the file.
TEST_F(Save, ALongLogIsFoldedIntoTheFileByItselfHoweverFastCommitsCome) {
  Saved save(file);
  const std::string page(4000, 'x');
  std::uintmax_t longest = 0;
  const auto write = [&](int round, const char* pace) {
    // Fifty keys are written over and over, so the data stays small while the log grows with each
    // commit. The pace stands first in the value, so that its arrival in the file can be looked
    // for.
    save.set(fmt::format("key {}", round % 50), fmt::format("{} {} {}", pace, round, page));
    save.commit();
    longest = std::max(longest, size_of_log(file));
  };

  // At a game's pace, the folds on the other thread keep up.
  const auto in_the_file = [&] { return read_file(file).value_or("").find("slow") != std::string::npos; };
  for (int round = 0; round < 2 * Saved::kLongLog && !in_the_file(); ++round) {
    write(round, "slow");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(in_the_file());
  EXPECT_LT(longest, Saved::kTooLongLog * 4096);

  for (int round = 0; round < 3 * Saved::kLongLog; ++round) write(round, "fast");
  EXPECT_LT(longest, Saved::kTooLongLog * 5 / 4 * 4200);
}

TEST_F(Save, ADamagedFileIsSetAsideUntouchedAndSavingGoesOn) {
  {
    Saved save(file);
    for (int i = 0; i < 2000; ++i) save.set(fmt::format("key {}", i), i);
  }
  const std::string sound = read_file(file).value();
  const std::string damaged[] = {std::string(5000, 'x'), sound.substr(0, sound.size() / 2),
                                 sound.substr(0, sound.size() - 4096) + std::string(4096, '\x07')};
  for (int n = 1; const std::string& bytes : damaged) {
    std::ofstream(file, std::ios::binary) << bytes;
    Saved(file).set("Coins", n);
    EXPECT_EQ(Saved(file).get_int("Coins"), n);
    // The counter moves on only here, after its last use as a value, so the copies are expected as
    // 1, 2 and 3.
    EXPECT_EQ(read_file(fmt::format("{}.damaged-{}", file.string(), n++)), bytes);
    EXPECT_EQ(journal.take().size(), 1);
  }
  EXPECT_EQ(Saved(file).get_int("key 10"), 10) << "what could be read is rescued";
}

TEST_F(Save, WhereNothingCanBeWrittenItSaysSoOnceAndPlaysOnFromMemory) {
  std::ofstream(folder.path() / "in the way") << "a file";
  Saved save(folder.path() / "in the way" / "save.db");
  for (int coins = 1; coins <= 3; ++coins) {
    save.set("Coins", coins);
    save.commit();
  }
  EXPECT_EQ(save.get_int("Coins"), 3);
  EXPECT_EQ(journal.take().size(), 1);
}

TEST_F(Save, ASaveInAReadOnlyFolderIsStillRead) {
  Saved(file).set("Coins", 77);
  fs::permissions(file, fs::perms(0444));
  fs::permissions(folder.path(), fs::perms(0555));
  // Permissions do not hold for root.
  const uid_t user = geteuid();
  ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);
  // The value is checked further down, after the user and the folder's permissions are put back,
  // so that a failed check cannot leave them changed.
  const int coins = Saved(file).get_int("Coins");
  ASSERT_EQ(seteuid(user), 0);
  fs::permissions(folder.path(), fs::perms::owner_all);
  EXPECT_EQ(coins, 77);
  EXPECT_EQ(journal.take().size(), 1);
}

TEST_F(Save, ADamagedLogIsKeptAndReportedButAWriteCutShortIsNot) {
  Saved running(file);
  for (int coins = 1; coins <= 5; ++coins) {
    running.set("Coins", coins);
    running.commit();
  }
  // Both files are read while the save is still open, so the log holds the commits as a crash
  // would leave them.
  const std::string database = read_file(file).value();
  const std::string log = read_file(file.string() + "-wal").value();
  const auto spoilt_at = [&](std::size_t at) { return std::string(log).replace(at, 4, "oops"); };
  struct Crash {
    std::string database, log;
    int coins;
    bool damaged;
  };
  // Spoilt in its last 100 bytes, a log looks like one whose final write was cut short: the fifth
  // commit is lost and nothing is reported. With more log after the spoilt place, or with a log
  // that cannot be used at all, it counts as damage and a copy is kept.
  const Crash crashes[] = {{database, log, 5, false},
                           {database, log.substr(0, log.size() - 100), 4, false},
                           {database, spoilt_at(log.size() - 100), 4, false},
                           {database, spoilt_at(log.size() - 5000), 4, true},
                           {database, spoilt_at(12), 0, true},
                           {"", log, 0, true}};
  for (int n = 0; const Crash& crash : crashes) {
    const std::string copy = folder.path() / fmt::format("crash {}", ++n);
    std::ofstream(copy, std::ios::binary) << crash.database;
    std::ofstream(copy + "-wal", std::ios::binary) << crash.log;
    EXPECT_EQ(Saved(copy).get_int("Coins"), crash.coins) << n;
    EXPECT_EQ(read_file(copy + "-wal.damaged-1") == crash.log, crash.damaged) << n;
    EXPECT_EQ(journal.take().size(), crash.damaged ? 1 : 0) << n;
  }
}

TEST_F(Save, TwoGamesOnOneSaveDoNotUndoEachOthersEarnings) {
  Saved first(file);
  Saved second(file);
  for (Saved* earner : {&first, &second, &second, &first}) {
    earner->set("Coins", earner->get_int("Coins") + 10);
    for (Saved* game : {&first, &second, &first}) game->commit();
  }
  // Each game adds 10 twice to what it reads. If one went on from its own old number, the other's
  // coins would be lost and the sum would fall short of 40.
  EXPECT_EQ(Saved(file).get_int("Coins"), 40);
}

TEST_F(Save, AProcessKilledWhileSavingLeavesEveryPurchaseWholeOrAbsent) {
  Random random(1);
  for (int round = 0; round < 20; ++round) {
    std::array<int, 2> channel{};
    ASSERT_EQ(pipe(channel.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
      Saved save(file);
      for (bool first = true;; first = false) {
        save.set("Coins", save.get_int("Coins") - 10);
        save.set("Items", save.get_int("Items") + 1);
        save.commit();
        if (first) close(channel[1]);
      }
    }
    // The read below returns 0 once nobody holds the writing end open. The child closes its copy
    // after its first commit; if the parent kept its own, it would wait for ever.
    close(channel[1]);
    char nothing = 0;
    ASSERT_EQ(read(channel[0], &nothing, 1), 0);
    close(channel[0]);
    usleep(random.whole(0, 8000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const Saved save(file);
    // The kill comes after at least one commit, so each round adds a purchase or more: at least 1
    // after round 0. Coins and items change in the same commit, so 3 items must go with -30 coins,
    // wherever the kill fell.
    EXPECT_GT(save.get_int("Items"), round);
    EXPECT_EQ(save.get_int("Coins"), -10 * save.get_int("Items"));
  }
  EXPECT_THAT(journal.take(), IsEmpty());
}

}  // namespace
}  // namespace pyxo
