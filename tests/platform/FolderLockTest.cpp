/*
 * Checks that a folder has one holder at a time, within a process and between two, and that the
 * lock goes with its holder. A FolderLock takes the lock when it is built and gives it up when it
 * is destroyed, and GetState tells how that went. Each test uses a new temporary folder.
 */
#include "platform/FolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace soulstride {
namespace {

namespace fs = std::filesystem;

class FolderLockTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(mkdtemp(folder.data()), nullptr); }
    void TearDown() override { fs::remove_all(folder); }

    std::string folder = fs::temp_directory_path() / "soulstride-XXXXXX";
};

TEST_F(FolderLockTest, OneHolderAtATimeAndTheFolderIsFreeAgainWhenItLetsGo) {
    {
        const FolderLock first(folder);
        ASSERT_EQ(first.GetState(), FolderLock::State::HELD);
        // A second lock in the same process is refused too, and has a reason to show.
        const FolderLock second(folder);
        EXPECT_EQ(second.GetState(), FolderLock::State::IN_USE);
        EXPECT_NE(second.Failure(), "");
    }
    EXPECT_EQ(FolderLock(folder).GetState(), FolderLock::State::HELD);
}

TEST_F(FolderLockTest, AKilledHolderLeavesNoLockBehind) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    // The child takes the lock, reports through the pipe and sleeps until it is killed, so its
    // lock is never released by the destructor.
    if (holder == 0) {
        const FolderLock lock(folder);
        const char held = lock.GetState() == FolderLock::State::HELD ? 'y' : 'n';
        (void)!write(ready[1], &held, 1);
        pause();
        _exit(EXIT_SUCCESS);
    }
    char held = 0;
    // Waits for the child's report, as the lock might not be taken yet right after the fork.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    EXPECT_EQ(FolderLock(folder).GetState(), FolderLock::State::IN_USE);
    kill(holder, SIGKILL);
    // Once this returns the process is gone, and its lock with it. The file stays, so its mere
    // presence must not count as a lock.
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(fs::exists(fs::path(folder) / "lock"));
    EXPECT_EQ(FolderLock(folder).GetState(), FolderLock::State::HELD);
    close(ready[0]);
    close(ready[1]);
}

TEST_F(FolderLockTest, AFolderThatCantBeOpenedIsNoneInUse) {
    const FolderLock lock(fs::path(folder) / "missing");
    // Not IN_USE, since nobody holds a folder that isn't there. The message names the folder.
    EXPECT_EQ(lock.GetState(), FolderLock::State::UNKNOWN);
    EXPECT_NE(lock.Failure().find("missing"), std::string::npos);
}

}  // namespace
}  // namespace soulstride
