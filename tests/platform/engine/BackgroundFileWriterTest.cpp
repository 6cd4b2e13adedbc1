#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TempDirectory.h"
#include "platform/engine/BackgroundFileWriter.h"
#include "platform/engine/FileSystem.h"

namespace corvalla::platform::engine {
namespace {

using namespace std::chrono_literals;
using testing::TempDirectory;
using ::testing::ElementsAre;

// A disk that takes each write only when the test lets it through, noting what it was given.
class HeldDisk {
public:
    BackgroundFileWriter::WriteOperation Operation() {
        return [this](const std::filesystem::path& path, std::string_view content) {
            std::unique_lock lock(mutex_);
            started_.push_back(std::string(content));
            changed_.notify_all();
            changed_.wait(lock, [&] { return released_ > 0; });
            --released_;
            if (content == "refused") {
                return FileResult<void>::Failure({std::make_error_code(std::errc::no_space_on_device),
                                                  "Couldn't write " + path.string()});
            }
            return FileResult<void>::Success();
        };
    }

    // Blocks until the writer thread has started its count-th write.
    void WaitForStart(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_.size() >= count; });
    }
    void Release(int writes) {
        std::lock_guard lock(mutex_);
        released_ += writes;
        changed_.notify_all();
    }
    std::vector<std::string> Started() {
        std::lock_guard lock(mutex_);
        return started_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> started_;
    int released_ = 0;
};

struct WriterRig {
    std::shared_ptr<MainThreadQueue> mainThread =
        std::make_shared<MainThreadQueue>(std::make_shared<ErrorBoundary>());
    HeldDisk disk;
    std::vector<std::string> outcomes;  // "<content>:ok" or "<content>:failed", on the main thread

    BackgroundFileWriter::Completion Note(const std::string& content) {
        const auto mainThreadId = std::this_thread::get_id();
        return [this, content, mainThreadId](const FileResult<void>& result) {
            EXPECT_EQ(std::this_thread::get_id(), mainThreadId);
            outcomes.push_back(content + (result ? ":ok" : ":failed"));
        };
    }
    // One frame's worth of the main-thread queue.
    void RunFrame() {
        mainThread->BeginFrame();
        mainThread->RunDue();
    }
};

TEST(BackgroundFileWriterTest, WritesOneAtATimeAndTheLatestWaitingWriteWins) {
    WriterRig rig;
    BackgroundFileWriter writer(rig.mainThread, rig.disk.Operation());
    writer.Write("/save/game.json", "first", rig.Note("first"));
    rig.disk.WaitForStart(1);
    // While the first is on its way to the disk, three more come; the two waiting for the same file
    // give way to the newest, the other file keeps its turn.
    writer.Write("/save/game.json", "second", rig.Note("second"));
    writer.Write("/save/other.json", "other", rig.Note("other"));
    writer.Write("/save/game.json", "third", rig.Note("third"));
    EXPECT_EQ(writer.PendingCount(), 3U);
    EXPECT_THAT(rig.disk.Started(), ElementsAre("first"));  // never two at once

    rig.disk.Release(3);
    EXPECT_TRUE(writer.Flush(1h));
    EXPECT_THAT(rig.disk.Started(), ElementsAre("first", "third", "other"));
    EXPECT_THAT(rig.outcomes, ElementsAre("first:ok", "third:ok", "other:ok"));
    EXPECT_EQ(writer.PendingCount(), 0U);
    rig.RunFrame();  // the posted deliveries find nothing left to tell
    EXPECT_EQ(rig.outcomes.size(), 3U);
}

TEST(BackgroundFileWriterTest, OutcomesComeBackThroughTheMainThreadQueue) {
    WriterRig rig;
    BackgroundFileWriter writer(rig.mainThread, rig.disk.Operation());
    writer.Write("/save/game.json", "refused", rig.Note("refused"));
    rig.disk.Release(1);
    while (rig.mainThread->PendingCount() == 0) {
        std::this_thread::yield();  // the writer thread posts once the disk has answered
    }
    EXPECT_TRUE(rig.outcomes.empty());  // nothing runs on the writer thread
    rig.RunFrame();
    EXPECT_THAT(rig.outcomes, ElementsAre("refused:failed"));
}

TEST(BackgroundFileWriterTest, FlushGivesUpOnADiskThatDoesNotAnswerAndTheWriteGoesOn) {
    WriterRig rig;
    BackgroundFileWriter writer(rig.mainThread, rig.disk.Operation());
    writer.Write("/save/game.json", "slow", rig.Note("slow"));
    rig.disk.WaitForStart(1);
    EXPECT_FALSE(writer.Flush(0ms));
    EXPECT_TRUE(rig.outcomes.empty());
    EXPECT_EQ(writer.PendingCount(), 1U);

    rig.disk.Release(1);
    EXPECT_TRUE(writer.Flush(1h));
    EXPECT_THAT(rig.outcomes, ElementsAre("slow:ok"));
}

TEST(BackgroundFileWriterTest, TheRealDiskIsWrittenAndWritesAskedForFinishBeforeDestruction) {
    TempDirectory dir;
    auto mainThread = std::make_shared<MainThreadQueue>(std::make_shared<ErrorBoundary>());
    std::vector<std::string> failures;
    {
        BackgroundFileWriter writer(mainThread);
        writer.Write(dir / "saves" / "game.json", "{\"cash\":1}", {});
        ASSERT_TRUE(FileSystem::WriteAllTextAtomic(dir / "plain", "x"));
        writer.Write(dir / "plain" / "game.json", "{}", [&](const FileResult<void>& result) {
            failures.push_back(result ? "ok" : result.Error().message);
        });
        EXPECT_TRUE(writer.Flush(1h));
        writer.Write(dir / "saves" / "game.json", "{\"cash\":2}", {});
    }
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_THAT(failures[0], ::testing::HasSubstr("Couldn't create directory"));
    EXPECT_EQ(FileSystem::ReadAllText(dir / "saves" / "game.json").Value(), "{\"cash\":2}");
    EXPECT_THROW(BackgroundFileWriter(mainThread, nullptr), core::ArgumentNullError);
}

// How far the staged file of the write under way has got, in bytes (-1: none is staged).
long StagedSize(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(FileSystem::TemporaryPathFor(file), error);
    return error ? -1 : static_cast<long>(size);
}

// A child process saves two large versions of a file by turns, as fast as its disk allows, and
// reports each finished write through a pipe. After a few of them it is killed at a chosen point of
// the next: as soon as the write is asked for, or once its staged file holds so many bytes (the
// parent watches it grow). The file left behind is always one version, whole, and the next write
// replaces whatever was staged.
TEST(BackgroundFileWriterTest, AKillDuringAWriteLeavesTheOldOrTheNewFileWhole) {
    const std::string versionA = std::string(3 << 20, 'a') + "<end of a>";
    const std::string versionB = std::string(2 << 20, 'b') + "<end of b>";
    const long shorter = static_cast<long>(versionB.size());
    TempDirectory dir;
    const auto file = dir / "game.json";
    struct KillCase {
        const char* name;
        int finishedBeforeKill;
        long stagedAtLeast;  // wait until the staged file has this many bytes; 0: do not wait
    };
    const KillCase cases[] = {
        {"as the write is asked for", 1, 0},
        {"its first bytes staged", 2, 1},
        {"a megabyte staged", 3, 1 << 20},
        {"as much as the shorter version staged", 2, shorter},
    };
    for (const KillCase& kill : cases) {
        SCOPED_TRACE(kill.name);
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            auto mainThread = std::make_shared<MainThreadQueue>(std::make_shared<ErrorBoundary>());
            BackgroundFileWriter writer(mainThread);
            for (int i = 0;; ++i) {
                writer.Write(file, i % 2 == 0 ? versionA : versionB, {});
                writer.Flush(std::chrono::hours(1));
                mainThread->BeginFrame();
                mainThread->RunDue();
                if (::write(pipeEnds[1], "w", 1) != 1) {
                    ::_exit(1);
                }
            }
        }
        ::close(pipeEnds[1]);
        char finished = 0;
        for (int i = 0; i < kill.finishedBeforeKill; ++i) {
            ASSERT_EQ(::read(pipeEnds[0], &finished, 1), 1);
        }
        if (kill.stagedAtLeast > 0) {
            int status = 0;
            while (StagedSize(file) < kill.stagedAtLeast) {
                ASSERT_EQ(::waitpid(child, &status, WNOHANG), 0) << "the child ended by itself";
            }
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status));
        ::close(pipeEnds[0]);

        const std::string left = FileSystem::ReadAllText(file).Value();
        EXPECT_TRUE(left == versionA || left == versionB) << "a torn file of " << left.size() << " bytes";
        auto mainThread = std::make_shared<MainThreadQueue>(std::make_shared<ErrorBoundary>());
        BackgroundFileWriter writer(mainThread);
        writer.Write(file, "after", {});
        ASSERT_TRUE(writer.Flush(1h));
        EXPECT_EQ(FileSystem::ReadAllText(file).Value(), "after");
        EXPECT_EQ(StagedSize(file), -1);
    }
}

}  // namespace
}  // namespace corvalla::platform::engine
