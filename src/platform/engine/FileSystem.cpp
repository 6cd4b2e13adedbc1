/*
 * Reads and writes whole files and returns failures as results that carry the system error code.
 * Both atomic writers go through WriteAtomic, which creates the parent directory, stages the
 * content in a sibling file, syncs it, renames it over the target and then syncs the directory. A
 * reader of the target therefore finds the old content or the new, not a mix.
 */
#include "platform/engine/FileSystem.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/BoundedInput.h"

namespace corvalla::platform::engine {
namespace {

namespace fs = std::filesystem;

FileError MakeError(std::error_code code, std::string_view operation, const fs::path& path) {
    return FileError{code, fmt::format("Couldn't {0} {1}: {2}", operation, path.string(), code.message())};
}

// Reads errno, so it must run right after the failed call, before another call can overwrite it.
FileError LastError(std::string_view operation, const fs::path& path) {
    return MakeError(std::error_code(errno, std::generic_category()), operation, path);
}

// Closes a descriptor at scope end unless it was released.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded (a late write error shows up here).
    bool Close() {
        int fd = fd_;
        // Giving up the descriptor first keeps the destructor from closing it a second time, even
        // when this close fails.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// write may take fewer bytes than offered, so the loop goes on behind the part taken: after 4 of
// 10 bytes, 6 are left. An interrupted call is repeated; another error returns false with errno
// kept for LastError. Empty content succeeds without a call.
bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool FsyncRetrying(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Makes the rename itself durable. Some file systems refuse fsync on directories; the data is
// already safe then, so only a failure to open the directory at all is reported.
FileResult<void> SyncDirectory(const fs::path& directory) {
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.IsOpen()) {
        return FileResult<void>::Failure(LastError("open directory", directory));
    }
    // EINVAL and EROFS count as success here. Another error, such as EIO, is reported although the
    // rename has already taken effect.
    if (!FsyncRetrying(dir.Get()) && errno != EINVAL && errno != EROFS) {
        return FileResult<void>::Failure(LastError("sync directory", directory));
    }
    return FileResult<void>::Success();
}

// The sync and the checked close come before success is returned, because the caller then renames
// this file over the target. After a failure the staging file may remain, and the caller removes
// it.
FileResult<void> WriteTemporary(const fs::path& temporary, std::string_view content, unsigned permissions) {
    // O_NOFOLLOW makes the open fail when the name is a symbolic link, so nothing is written
    // through it. The mode given here is cut by the umask and applies only to a new file; fchmod
    // then sets the exact bits.
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                               static_cast<mode_t>(permissions)));
    if (!file.IsOpen()) {
        return FileResult<void>::Failure(LastError("create", temporary));
    }
    // A staging file left by an interrupted write keeps its old bits: set them.
    if (::fchmod(file.Get(), static_cast<mode_t>(permissions)) != 0) {
        return FileResult<void>::Failure(LastError("set the permissions of", temporary));
    }
    if (!WriteAll(file.Get(), content)) {
        return FileResult<void>::Failure(LastError("write", temporary));
    }
    if (!FsyncRetrying(file.Get())) {
        return FileResult<void>::Failure(LastError("sync", temporary));
    }
    if (!file.Close()) {
        return FileResult<void>::Failure(LastError("close", temporary));
    }
    return FileResult<void>::Success();
}

FileResult<void> WriteAtomic(const fs::path& path, std::string_view content, unsigned permissions) {
    fs::path directory = path.parent_path();
    // A bare name such as "save.json" has no parent path, and "." lets the directory steps work on
    // the current directory.
    if (directory.empty()) {
        directory = ".";
    }
    if (FileResult<void> made = FileSystem::CreateDirectories(directory); !made) {
        return made;
    }
    // Staged beside the target because rename cannot cross file systems.
    const fs::path temporary = FileSystem::TemporaryPathFor(path);
    FileResult<void> staged = WriteTemporary(temporary, content, permissions);
    if (!staged) {
        ::unlink(temporary.c_str());
        return staged;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // The error is captured before unlink, which may change errno.
        FileError error = LastError("replace", path);
        ::unlink(temporary.c_str());
        return FileResult<void>::Failure(std::move(error));
    }
    // The target already holds the new content here, so a failure means that the replacement may
    // not survive a crash, not that it did not happen.
    return SyncDirectory(directory);
}

}  // namespace

FileResult<std::string> FileSystem::ReadAllText(const fs::path& path, std::size_t maxBytes) {
    std::string content;
    const auto failure = core::BoundedInput::ReadRegularFile(path, maxBytes, content);
    if (!failure.code) {
        return FileResult<std::string>::Success(std::move(content));
    }
    // These two codes are the refusals that FileError's IsNotRegularFile and IsTooLarge test for.
    // Describe words them using the size bound; other failures get the system's message.
    if (failure.code == std::errc::invalid_argument || failure.code == std::errc::file_too_large) {
        return FileResult<std::string>::Failure(
            FileError{failure.code, fmt::format("Couldn't read {0}: {1}", path.string(),
                                                core::BoundedInput::Describe(failure, maxBytes))});
    }
    return FileResult<std::string>::Failure(MakeError(failure.code, failure.operation, path));
}

// Splits at '\n' and drops one '\r' before it: "a\r\n\nb" gives "a", "" and "b". A final newline
// adds no empty line, and an empty file gives an empty list.
FileResult<std::vector<std::string>> FileSystem::ReadAllLines(const fs::path& path) {
    FileResult<std::string> text = ReadAllText(path);
    if (!text) {
        return FileResult<std::vector<std::string>>::Failure(text.Error());
    }
    const std::string& content = text.Value();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) {
            end = content.size();
        }
        std::size_t length = end - start;
        if (length > 0 && content[start + length - 1] == '\r') {
            --length;
        }
        lines.emplace_back(content, start, length);
        start = end + 1;
    }
    return FileResult<std::vector<std::string>>::Success(std::move(lines));
}

FileResult<void> FileSystem::WriteAllTextAtomic(const fs::path& path, std::string_view content) {
    return WriteAtomic(path, content, 0644);
}

FileResult<void> FileSystem::WritePrivateTextAtomic(const fs::path& path, std::string_view content) {
    // Owner-only bits are set before the first byte is written, and the rename carries them to the
    // target whatever mode the old file had.
    return WriteAtomic(path, content, 0600);
}

FileResult<void> FileSystem::CreateDirectories(const fs::path& directory) {
    std::error_code code;
    fs::create_directories(directory, code);
    if (code) {
        return FileResult<void>::Failure(MakeError(code, "create directory", directory));
    }
    return FileResult<void>::Success();
}

// A file that is already missing counts as deleted, so repeating the call succeeds.
FileResult<void> FileSystem::Delete(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return FileResult<void>::Failure(LastError("delete", path));
    }
    return FileResult<void>::Success();
}

// An existing target file is replaced. A move across file systems fails, since there is no
// fallback to copying.
FileResult<void> FileSystem::Move(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return FileResult<void>::Failure(LastError(fmt::format("move to {0}", to.string()), from));
    }
    return FileResult<void>::Success();
}

bool FileSystem::Exists(const fs::path& path) {
    std::error_code code;
    // This overload does not throw: a path that cannot be examined gives false, just like a
    // missing one.
    return fs::exists(path, code);
}

fs::path FileSystem::TemporaryPathFor(const fs::path& path) {
    fs::path temporary = path;
    // Appends to the whole name instead of replacing the extension, so "a.json" and "a.txt" get
    // separate staging files.
    temporary += ".tmp";
    return temporary;
}

}  // namespace corvalla::platform::engine
