/*
 * Takes an exclusive flock on the lock file and ties it to an object that owns the descriptor. The
 * lock alone decides who holds the resource; the process id in the file only serves the message to
 * whoever is refused. Each path of TryAcquire that does not succeed closes any descriptor it
 * opened.
 */
#include "platform/engine/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>
#include <system_error>

namespace corvalla::platform::engine {

namespace {

std::string SystemError(int code) {
    return std::system_category().message(code);
}

// The process id the holder wrote, when the file names one.
std::optional<long> ReadHolder(int descriptor) {
    std::array<char, 32> buffer{};
    const ssize_t read = ::pread(descriptor, buffer.data(), buffer.size() - 1, 0);
    if (read <= 0) {
        return std::nullopt;
    }
    std::string_view text(buffer.data(), static_cast<std::size_t>(read));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    long holder = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), holder);
    // The whole text must be one positive number: "412" and a line break gives 412, while "412x",
    // "0" or an empty file gives no holder.
    if (error != std::errc{} || end != text.data() + text.size() || holder <= 0) {
        return std::nullopt;
    }
    return holder;
}

// Replaces the file's content with this process's id. Only informative: a failure is ignored.
void WriteHolder(int descriptor) {
    const std::string text = std::to_string(::getpid()) + "\n";
    if (::ftruncate(descriptor, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(descriptor, text.data(), text.size(), 0);
    }
}

}  // namespace

InstanceLock::Attempt InstanceLock::TryAcquire(const std::filesystem::path& lockFile) {
    Attempt attempt;
    // Opened without O_TRUNC, since at this point the file may still carry another holder's id.
    const int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
    if (descriptor < 0) {
        attempt.error = SystemError(errno);
        return attempt;
    }
    int result = 0;
    // A signal can interrupt the call, which is no refusal, so it is tried again.
    do {
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved at once, because later system calls may overwrite errno.
        const int code = errno;
        if (code == EWOULDBLOCK) {
            attempt.outcome = Outcome::HeldElsewhere;
            attempt.holderProcessId = ReadHolder(descriptor);
        } else {
            attempt.error = SystemError(code);
        }
        ::close(descriptor);
        return attempt;
    }
    // Only after the lock is won, so a refused attempt never replaces the holder's id.
    WriteHolder(descriptor);
    attempt.outcome = Outcome::Acquired;
    // The constructor is private, out of reach of std::make_unique.
    attempt.lock.reset(new InstanceLock(lockFile, descriptor));
    return attempt;
}

InstanceLock::InstanceLock(std::filesystem::path file, int descriptor)
    : file_(std::move(file)), descriptor_(descriptor) {}

InstanceLock::~InstanceLock() {
    // Closing the last descriptor of the open file releases the lock.
    ::close(descriptor_);
}

}  // namespace corvalla::platform::engine
