#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/di/Dependencies.h"
#include "platform/engine/FileResult.h"
#include "platform/engine/MainThreadQueue.h"

namespace corvalla::platform::engine {

// Whole-file writes on one thread of their own, so a slow disk never holds up a frame. The main
// thread hands over finished bytes and a path; the writer thread replaces the file with them
// (FileSystem::WriteAllTextAtomic: staged, fsynced, renamed, directory fsynced), one write at a
// time, in the order asked. A write still waiting when a newer one for the same path arrives is
// dropped for the newer one (the latest content wins; the dropped one is never reported). Each
// write's outcome comes back to the main thread: its completion runs from the main-thread queue,
// or at once in Flush. A kill at any moment leaves the old file or the new one, never a mix.
//
// Everything but the writer thread's own loop is main thread only.
class BackgroundFileWriter {
public:
    using Dependencies = di::Deps<MainThreadQueue>;
    using WriteOperation = std::function<FileResult<void>(const std::filesystem::path&, std::string_view)>;
    using Completion = std::function<void(const FileResult<void>&)>;

    // How long the destructor lets writes still asked for finish before it leaves the thread to them.
    static constexpr std::chrono::milliseconds kShutdownTimeout{2000};

    explicit BackgroundFileWriter(std::shared_ptr<MainThreadQueue> mainThread);
    // write replaces FileSystem::WriteAllTextAtomic (tests hold the disk still with it). Throws
    // ArgumentNullError for an empty one.
    BackgroundFileWriter(std::shared_ptr<MainThreadQueue> mainThread, WriteOperation write);
    // Lets the writes asked for so far finish (up to kShutdownTimeout); completions not yet run are
    // dropped. A disk that does not answer in that time keeps the thread, which ends on its own.
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    // Queues content to replace the file at path; done (may be empty) gets the outcome.
    void Write(std::filesystem::path path, std::string content, Completion done);

    // Waits until every write asked so far has finished, or timeout has passed, then runs the
    // completions of the finished ones. True when nothing is left to write.
    bool Flush(std::chrono::milliseconds timeout);

    // Writes waiting or under way.
    std::size_t PendingCount() const;

private:
    class State;

    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace corvalla::platform::engine
