#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/FileResult.h"

namespace corvalla::platform::engine {

// Whole-file reads and crash-safe whole-file writes. Every failure comes back as a result.
class FileSystem {
public:
    // Far above any file the game reads; a bound on what a broken or hostile file can cost.
    static constexpr std::size_t DefaultMaxReadBytes = 64U * 1024U * 1024U;

    // The whole content of a regular file (a symbolic link to one included) of at most maxBytes.
    // Anything else fails without reading: a directory, device or pipe (FileError::IsNotRegularFile;
    // the open never blocks), a larger file (FileError::IsTooLarge).
    static FileResult<std::string> ReadAllText(const std::filesystem::path& path,
                                               std::size_t maxBytes = DefaultMaxReadBytes);

    // Lines without their line break ("\n" or "\r\n"); a final line break adds no empty line.
    static FileResult<std::vector<std::string>> ReadAllLines(const std::filesystem::path& path);

    // Replaces the file as a whole: a reader (or the next start after a crash or power cut)
    // sees either the old content or the new one, never a mix. Missing parent directories are
    // created. Stages in TemporaryPathFor(path), fsyncs it, renames it over the target and
    // fsyncs the directory.
    static FileResult<void> WriteAllTextAtomic(const std::filesystem::path& path, std::string_view content);
    // The same, for a file only its owner may read or write (mode 0600): one that holds device
    // or advertising ids.
    static FileResult<void> WritePrivateTextAtomic(const std::filesystem::path& path,
                                                   std::string_view content);

    static FileResult<void> CreateDirectories(const std::filesystem::path& directory);

    // Deleting a file that does not exist succeeds.
    static FileResult<void> Delete(const std::filesystem::path& path);

    // Renames within one file system, replacing the target.
    static FileResult<void> Move(const std::filesystem::path& from, const std::filesystem::path& to);

    static bool Exists(const std::filesystem::path& path);

    // Where WriteAllTextAtomic stages the new content: beside the target, so the rename stays on
    // one file system. A file left here by an interrupted write is ignored by readers and
    // replaced by the next write.
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
};

}  // namespace corvalla::platform::engine
