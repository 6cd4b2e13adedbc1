/*
 * Makes sure a folder exists and that a file can really be written in it. Ensure creates missing
 * parents and hands over to Probe, which creates a small file, writes one byte, then closes and
 * removes it. Failures come back as a FileError with the system's code and a message naming the
 * folder.
 */
#include "platform/engine/WritableDirectory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace corvalla::platform::engine {

namespace {

namespace fs = std::filesystem;

FileResult<void> Fail(std::error_code code, const std::string& what) {
    return FileResult<void>::Failure(FileError{code, what + ": " + code.message()});
}

FileResult<void> Fail(int code, const std::string& what) {
    return Fail(std::error_code(code, std::system_category()), what);
}

}  // namespace

FileResult<void> WritableDirectory::Ensure(const fs::path& directory) {
    std::error_code code;
    fs::create_directories(directory, code);
    if (code) {
        return Fail(code, "Cannot create the folder " + directory.string());
    }
    return Probe(directory);
}

FileResult<void> WritableDirectory::Probe(const fs::path& directory) {
    std::error_code code;
    const fs::file_status status = fs::status(directory, code);
    if (code) {
        return Fail(code, "Cannot use the folder " + directory.string());
    }
    if (!fs::is_directory(status)) {
        return Fail(ENOTDIR, "Cannot use the folder " + directory.string());
    }
    const fs::path probe = directory / (".write-test-" + std::to_string(::getpid()));
    // Built before the file is opened, so no string work comes between a failing open and the
    // reading of errno.
    const std::string what = "Cannot write in the folder " + directory.string();
    // O_EXCL makes open fail on an existing name, so the probe does not write into a file or link
    // that was already there.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;
    int descriptor = ::open(probe.c_str(), kFlags, 0600);
    if (descriptor < 0 && errno == EEXIST) {
        // Left by an earlier process that had the same id and did not get to remove it.
        ::unlink(probe.c_str());
        descriptor = ::open(probe.c_str(), kFlags, 0600);
    }
    if (descriptor < 0) {
        return Fail(errno, what);
    }
    const char byte = '\n';
    ssize_t written = 0;
    do {
        written = ::write(descriptor, &byte, 1);
    } while (written < 0 && errno == EINTR);
    // Saved before close, which may overwrite errno. A write that returns 0 sets no error, so it
    // is reported as ENOSPC.
    const int writeError = written == 1 ? 0 : (written < 0 ? errno : ENOSPC);
    // Some file systems report a failed write only at close, so its result counts too.
    const int closeError = ::close(descriptor) == 0 ? 0 : errno;
    ::unlink(probe.c_str());
    if (writeError != 0) {
        return Fail(writeError, what);
    }
    if (closeError != 0) {
        return Fail(closeError, what);
    }
    return FileResult<void>::Success();
}

}  // namespace corvalla::platform::engine
