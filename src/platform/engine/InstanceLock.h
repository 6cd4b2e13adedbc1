#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace corvalla::platform::engine {

// One running process per resource: an advisory lock (flock) on a lock file, held while the
// object lives. The kernel releases it when the process ends however it ends, so a crash never
// leaves a stale lock behind, and the file itself is left in place. The holder writes its process
// id into the file so that the one refused can name it. The lock belongs to this open file: a
// second attempt in the same process is refused like one from another process. Not inherited by
// child processes.
//
//   auto attempt = InstanceLock::TryAcquire(directory / "corvalla.lock");
//   if (attempt.outcome != InstanceLock::Outcome::Acquired) { ...report, exit... }
//   // keep attempt.lock until the work is done
class InstanceLock {
public:
    enum class Outcome : int { Acquired = 0, HeldElsewhere = 1, Failed = 2 };

    struct Attempt {
        Outcome outcome = Outcome::Failed;
        std::unique_ptr<InstanceLock> lock;   // Acquired
        std::optional<long> holderProcessId;  // HeldElsewhere, when the file names the holder
        std::string error;                    // Failed: why the lock file cannot be opened or locked
    };

    // Opens (or creates) the lock file and tries to lock it without waiting. Its folder must
    // exist.
    static Attempt TryAcquire(const std::filesystem::path& lockFile);

    // Releases the lock.
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    const std::filesystem::path& File() const { return file_; }

private:
    InstanceLock(std::filesystem::path file, int descriptor);

    std::filesystem::path file_;
    int descriptor_;
};

}  // namespace corvalla::platform::engine
