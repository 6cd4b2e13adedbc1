/*
 * Opens the secrets file once, checks it through the open descriptor, parses it as JSON and copies
 * its texts into a map that already holds an empty entry for each known key. Load keeps one
 * refusal text: a step runs only while it is empty, so the first problem found is the one logged.
 * A refused or missing file gives the same result, a default Secrets that is not configured.
 * Buffers and copies that held secret text are overwritten with Wipe along the way.
 */
#include "outside/secrets/Secrets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "foundation/logging/LoggerExtensions.h"
#include "outside/secrets/SecretKeys.h"
#include "platform/core/BoundedInput.h"
#include "platform/core/TextExcerpt.h"
#include "platform/engine/AppDirectories.h"

namespace corvalla::outside::secrets {

namespace {

using foundation::logging::LoggerExtensions;
using Values = std::map<std::string, std::string, std::less<>>;

// Gives the map an entry for each key of SecretKeys, so a known key is found even when no file was
// read.
Values EmptyDefaults() {
    Values values;
    for (const std::string_view key : SecretKeys::All) {
        values.emplace(std::string(key), std::string());
    }
    return values;
}

// The fill has to come before clear: clear sets the length to zero, and begin to end would then
// cover nothing.
void Wipe(std::string& text) {
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}

// Keeps the permission bits and drops the file type: 0100644 & 07777 leaves 0644, printed as
// "0644". Four digits are the most the mask allows, so they fit the buffer with their terminator.
std::string Octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777U));
    return text;
}

// Why the open file cannot be trusted with secrets, or empty.
std::string RefusalOf(const struct stat& status) {
    if (!S_ISREG(status.st_mode)) {
        return "it is not a regular file";
    }
    if (status.st_uid != ::geteuid()) {
        return "it belongs to another user";
    }
    // No group or other bit may be set: 0640 & 0077 leaves 0040 and is refused, while 0600 leaves
    // 0 and passes.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        return "other users may read or change it (mode " + Octal(status.st_mode) + "); make it mode 0600";
    }
    return {};
}

// Reads the open file to its end, at most MaxFileBytes; the reason it failed, or empty.
std::string ReadAll(int fd, std::string& content) {
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            // A signal interrupted the read before it delivered anything, so the same read is
            // tried again.
            if (errno == EINTR) {
                continue;
            }
            return std::error_code(errno, std::generic_category()).message();
        }
        if (got == 0) {
            std::fill(std::begin(buffer), std::end(buffer), '\0');
            return {};
        }
        content.append(buffer, static_cast<std::size_t>(got));
        // Checked after each block, because the file can grow after its size was taken. Exactly
        // 65536 bytes still pass; one more wipes what was read and refuses the file.
        if (content.size() > Secrets::MaxFileBytes) {
            Wipe(content);
            return "it is larger than " + std::to_string(Secrets::MaxFileBytes) + " bytes";
        }
    }
}

}  // namespace

Secrets::Secrets() : values_(EmptyDefaults()) {}

// Given values replace the empty defaults, and keys outside SecretKeys are kept too. An empty map
// still counts as configured.
Secrets::Secrets(Values values) : values_(EmptyDefaults()), configured_(true) {
    for (auto& [key, value] : values) {
        values_[key] = std::move(value);
        Wipe(value);
    }
}

Secrets::~Secrets() {
    for (auto& entry : values_) {
        Wipe(entry.second);
    }
}

// The static empty string lets a reference be returned for an unknown key. A reference to a stored
// value is good only as long as the map entry it points to.
const std::string& Secrets::Get(std::string_view key) const {
    static const std::string empty;
    const auto found = values_.find(key);
    return found == values_.end() ? empty : found->second;
}

std::filesystem::path Secrets::DefaultPath(const platform::engine::Environment& environment) {
    return platform::engine::AppDirectories::Resolve(environment).ConfigDirectory() / FileName;
}

Secrets Secrets::Load(const std::filesystem::path& path, foundation::logging::ILogger& logger) {
    const std::string name = path.string();
    // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a symbolic link.
    // O_NONBLOCK keeps open from waiting for a writer if the path is a FIFO, which RefusalOf then
    // turns away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        // Copied at once, since later calls may change errno.
        const int error = errno;
        if (error == ENOENT) {
            LoggerExtensions::Info(logger, "No secrets file at {0}: the outside services stay off", name);
        } else if (error == ELOOP) {
            LoggerExtensions::Error(logger, "The secrets file {0} is not used: it is a symbolic link", name);
        } else {
            LoggerExtensions::Error(logger, "The secrets file {0} cannot be opened: {1}", name,
                                    std::error_code(error, std::generic_category()).message());
        }
        return Secrets();
    }
    std::string content;
    std::string refusal;
    struct stat status {};
    // Asks about the descriptor, not the path, so the checks apply to the very file that is read
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &status) != 0) {
        refusal = std::error_code(errno, std::generic_category()).message();
    } else {
        refusal = RefusalOf(status);
    }
    if (refusal.empty() && static_cast<std::uintmax_t>(status.st_size) > MaxFileBytes) {
        refusal = "it is larger than " + std::to_string(MaxFileBytes) + " bytes";
    }
    if (refusal.empty()) {
        refusal = ReadAll(fd, content);
    }
    ::close(fd);
    // The nesting is measured before the parser builds a document from the text.
    if (refusal.empty() && platform::core::BoundedInput::JsonNestsDeeperThan(content)) {
        refusal = "it nests too deeply";
    }
    nlohmann::json document;
    if (refusal.empty()) {
        // The parser's own messages quote the text around a fault, so only the position is told.
        try {
            document = nlohmann::json::parse(content);
        } catch (const nlohmann::json::parse_error& e) {
            refusal = "it is not valid JSON (at byte " + std::to_string(e.byte) + ")";
        }
        Wipe(content);
    }
    // An earlier refusal leaves document null, so testing refusal first keeps the original reason.
    // A file holding only [] or null is refused here.
    if (refusal.empty() && !document.is_object()) {
        refusal = "it is not a JSON object";
    }
    if (!refusal.empty()) {
        LoggerExtensions::Error(logger, "The secrets file {0} is not used: {1}", name, refusal);
        return Secrets();
    }
    Values values;
    for (auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            LoggerExtensions::Error(logger,
                                    "The secrets file {0}: the setting \"{1}\" is not a text and is skipped",
                                    name, platform::core::TextExcerpt::Of(key, 64));
            continue;
        }
        // get makes a copy, so the text left inside the document is wiped separately through a
        // reference.
        values[key] = value.get<std::string>();
        Wipe(value.get_ref<std::string&>());
    }
    return Secrets(std::move(values));
}

}  // namespace corvalla::outside::secrets
