#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace corvalla::platform::core {

// Bounds for every reader of data from outside the program (savegame, preferences, design tables,
// layouts, configuration assets, atlases, skeletons): what a broken or hostile file may cost.
struct BoundedInput {
    // Far above any data file the game ships or writes.
    static constexpr std::size_t MaxDataFileBytes = 16U * 1024U * 1024U;
    // Far deeper than any of them nests (the deepest is below 10); the JSON library copies, writes
    // and destroys documents recursively, so deeper text is refused before it is parsed.
    static constexpr std::size_t MaxJsonDepth = 64;

    // Why ReadRegularFile failed, and at which step ("open" or "read").
    struct ReadFailure {
        std::error_code code;  // errc::invalid_argument: no regular file; errc::file_too_large
        const char* operation = "read";
    };

    // Reads the whole regular file at path (a symbolic link to one included) into content when it
    // holds at most maxBytes. Anything else is refused without reading it: a directory, device,
    // pipe or socket (the open never blocks), or a larger file. Returns no error code on success.
    static ReadFailure ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                       std::string& content) {
        content.clear();
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) {
            return {std::error_code(errno, std::generic_category()), "open"};
        }
        ReadFailure failure = ReadOpen(fd, maxBytes, content);
        ::close(fd);
        if (failure.code) {
            content.clear();
        }
        return failure;
    }

    // "it is not a regular file", "it is larger than N bytes", or the system's message.
    static std::string Describe(const ReadFailure& failure, std::size_t maxBytes) {
        if (failure.code == std::errc::invalid_argument) {
            return "it is not a regular file";
        }
        if (failure.code == std::errc::file_too_large) {
            return "it is larger than " + std::to_string(maxBytes) + " bytes";
        }
        return failure.code.message();
    }

    // Reads a file as ReadRegularFile does; a failure throws Error built from one sentence
    // naming the file and the reason.
    template <typename Error>
    static std::string ReadFileOrThrow(const std::filesystem::path& path,
                                       std::size_t maxBytes = MaxDataFileBytes) {
        std::string content;
        if (const ReadFailure failure = ReadRegularFile(path, maxBytes, content); failure.code) {
            throw Error(path.string() + ": cannot be read: " + Describe(failure, maxBytes));
        }
        return content;
    }

    // Whether JSON text nests arrays and objects deeper than maxDepth, counting brackets outside
    // string literals; broken text is left for the parser to report. Linear, no recursion.
    static bool JsonNestsDeeperThan(std::string_view text, std::size_t maxDepth = MaxJsonDepth) {
        std::size_t depth = 0;
        bool inString = false;
        bool escaped = false;
        for (const char c : text) {
            if (inString) {
                if (escaped) {
                    escaped = false;
                } else if (c == '\\') {
                    escaped = true;
                } else if (c == '"') {
                    inString = false;
                }
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                if (++depth > maxDepth) {
                    return true;
                }
            } else if ((c == ']' || c == '}') && depth > 0) {
                --depth;
            }
        }
        return false;
    }

    // The sentence for text refused by JsonNestsDeeperThan.
    static std::string TooDeepText(std::size_t maxDepth = MaxJsonDepth) {
        return "the JSON text nests deeper than " + std::to_string(maxDepth) + " levels";
    }

private:
    static ReadFailure ReadOpen(int fd, std::size_t maxBytes, std::string& content) {
        struct stat status {};
        if (::fstat(fd, &status) != 0) {
            return {std::error_code(errno, std::generic_category()), "read"};
        }
        if (!S_ISREG(status.st_mode)) {
            return {std::make_error_code(std::errc::invalid_argument), "read"};
        }
        if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
            return {std::make_error_code(std::errc::file_too_large), "read"};
        }
        content.reserve(static_cast<std::size_t>(status.st_size));
        char buffer[16384];
        while (true) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return {std::error_code(errno, std::generic_category()), "read"};
            }
            if (got == 0) {
                return {};
            }
            // A file that grows while it is read is held to the same bound.
            if (content.size() + static_cast<std::size_t>(got) > maxBytes) {
                return {std::make_error_code(std::errc::file_too_large), "read"};
            }
            content.append(buffer, static_cast<std::size_t>(got));
        }
    }
};

}  // namespace corvalla::platform::core
