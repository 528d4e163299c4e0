/*
 * Kills a child process at random moments while it earns and spends coins, then launches on what
 * it saved and checks that no purchase was half done.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/fixture.h"

namespace pyxo {
namespace {

using KilledGame = GameTest;

int spent() {
  return saved().get_int("Spent") + 150 * saved().get_int("MascaraOpen") + 250 * saved().get_int("NailOpen");
}

/// Takes 500 coins from the store and spends 400 of them on two products, which it locks again first, for ever.
/// "Spent" keeps the account of what has been locked again.
[[noreturn]] void earn_and_spend(const Launch& options, int ready_pipe) noexcept {
  Player player(options);
  saved().set("rate", 1);
  close(ready_pipe);
  while (true) {
    player.load("MainMenu");
    player.tap("Store_Button");
    player.tap("Buy500_Coins");
    // These three writes must survive together or not at all: 400 in "Spent" with both products
    // still open would count as 800.
    saved().set("Spent", spent());
    saved().set("MascaraOpen", 0);
    saved().set("NailOpen", 0);
    player.load("ProductMenu");
    player.tap("Mascara");
    player.tap("NailPolish");
  }
}

TEST_F(KilledGame, AlwaysStartsAgainWithEachPurchaseWholeOrAbsent) {
  Random random(1);
  int earned = 0;
  for (int round = 0; round < 25 || earned < 5000; ++round) {
    std::array<int, 2> channel{};
    ASSERT_EQ(pipe(channel.data()), 0);
    const pid_t child = fork();
    if (child == 0) earn_and_spend(options, channel[1]);
    // read() returns 0 only once every write end is closed, so the parent drops its own and then
    // waits for the child's.
    close(channel[1]);
    char nothing = 0;
    ASSERT_EQ(read(channel[0], &nothing, 1), 0);
    close(channel[0]);
    usleep(random.whole(0, 8000 * (round + 1)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    launch();
    EXPECT_THAT(play->texts_of("log"), IsEmpty());
    const int total = saved().get_int("Coins") + spent();
    // Buying moves coins into spent(): 500 becomes 100 + 400, so a whole state adds up to a
    // multiple of 500.
    ASSERT_EQ(total % 500, 0);
    ASSERT_GE(total, std::exchange(earned, total));
    quit();
  }
}

}  // namespace
}  // namespace pyxo
