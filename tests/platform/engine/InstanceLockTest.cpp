/*
 * Checks that a lock file admits one holder at a time, names that holder, and comes free when the
 * holder releases it or dies. TryAcquire reports its outcome as a value and hands over an owning
 * lock object only on success; destroying that object releases the lock. A forked child plays the
 * crashing holder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDirectory.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/InstanceLock.h"

namespace corvalla::platform::engine {
namespace {

using testing::TempDirectory;
using Outcome = InstanceLock::Outcome;

TEST(InstanceLockTest, ASecondAttemptIsRefusedAndNamesTheHolderUntilTheFirstIsReleased) {
    TempDirectory dir;
    const auto file = dir / "game.lock";
    auto first = InstanceLock::TryAcquire(file);
    ASSERT_EQ(first.outcome, Outcome::Acquired) << first.error;
    ASSERT_NE(first.lock, nullptr);
    EXPECT_EQ(first.lock->File(), file);

    // Both attempts come from this one process, so the lock must also conflict within a process.
    // Classic fcntl record locks would let the second attempt through.
    auto second = InstanceLock::TryAcquire(file);
    EXPECT_EQ(second.outcome, Outcome::HeldElsewhere);
    EXPECT_EQ(second.lock, nullptr);
    EXPECT_EQ(second.holderProcessId, static_cast<long>(::getpid()));

    // Destroying the object is the release, and the third attempt depends on it.
    first.lock.reset();
    auto third = InstanceLock::TryAcquire(file);
    EXPECT_EQ(third.outcome, Outcome::Acquired) << third.error;
    EXPECT_TRUE(FileSystem::Exists(file)) << "the lock file stays; only the lock goes";
}

TEST(InstanceLockTest, AHolderThatDiesWithoutReleasingLeavesNoStaleLock) {
    TempDirectory dir;
    const auto file = dir / "game.lock";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child reports through its exit status, because a failed assertion in it would not
        // reach the parent's test run.
        auto attempt = InstanceLock::TryAcquire(file);
        // Ends without running any destructor, as a crash would.
        ::_exit(attempt.outcome == Outcome::Acquired ? 0 : 1);
    }
    int status = 0;
    // Waiting makes sure the child is gone, and its descriptors closed by the system, before the
    // parent tries the lock.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The dead child's id is still in the file, so the content alone does not mean that the lock
    // is held.
    ASSERT_THAT(FileSystem::ReadAllText(file).Value(), ::testing::StartsWith(std::to_string(child)));

    auto attempt = InstanceLock::TryAcquire(file);
    EXPECT_EQ(attempt.outcome, Outcome::Acquired) << attempt.error;
    // Compared in full: the new holder must replace the old id, leaving none of its digits behind.
    EXPECT_EQ(FileSystem::ReadAllText(file).Value(), std::to_string(::getpid()) + "\n");
}

TEST(InstanceLockTest, ALockFileThatCannotBeOpenedFailsWithTheReason) {
    TempDirectory dir;
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(dir / "plain-file", "x"));
    // One parent is a plain file and the other does not exist. Taking a lock creates no
    // directories, so both end as Failed, which is kept apart from HeldElsewhere.
    for (const auto& file : {dir / "plain-file" / "game.lock", dir / "missing" / "game.lock"}) {
        auto attempt = InstanceLock::TryAcquire(file);
        EXPECT_EQ(attempt.outcome, Outcome::Failed) << file;
        EXPECT_EQ(attempt.lock, nullptr);
        EXPECT_FALSE(attempt.error.empty()) << file;
    }
    // This is the system's own text for ENOTDIR, passed on without additions.
    EXPECT_EQ(InstanceLock::TryAcquire(dir / "plain-file" / "game.lock").error, "Not a directory");
}

}  // namespace
}  // namespace corvalla::platform::engine
