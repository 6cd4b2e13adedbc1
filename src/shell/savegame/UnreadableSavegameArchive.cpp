#include "shell/savegame/UnreadableSavegameArchive.h"

#include <system_error>
#include <utility>

#include "foundation/logging/LoggerExtensions.h"
#include "platform/core/Errors.h"
#include "platform/text/DateTimeFormat.h"

namespace corvalla::shell::savegame {

namespace fs = std::filesystem;
using foundation::logging::LoggerExtensions;

UnreadableSavegameArchive::UnreadableSavegameArchive(
    std::shared_ptr<services::time::ITimeService> timeService,
    std::shared_ptr<foundation::logging::ILogger> logger)
    : timeService_(std::move(timeService)), logger_(std::move(logger)) {}

std::optional<fs::path> UnreadableSavegameArchive::MoveAside(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error))) {
        return std::nullopt;
    }
    const fs::path target = FreeName(file);
    fs::rename(file, target, error);
    if (error) {
        // Renaming may be refused where copying is not; the copy keeps the player's data just as well.
        std::error_code copyError;
        fs::copy(file, target, fs::copy_options::recursive, copyError);
        if (copyError) {
            LoggerExtensions::Error(
                *logger_,
                "The savegame that could not be loaded could not be moved aside to \"{0}\" ({1}; "
                "copying: {2}); the next save replaces it.",
                target.string(), error.message(), copyError.message());
            return std::nullopt;
        }
    }
    LoggerExtensions::Error(*logger_,
                            "The savegame that could not be loaded was moved to \"{0}\"; a new game starts.",
                            target.string());
    return target;
}

fs::path UnreadableSavegameArchive::FreeName(const fs::path& file) const {
    const std::string stem = file.filename().string() + ".unreadable-" +
                             platform::text::FormatDateTime(timeService_->UtcNow(), "yyyyMMdd'T'HHmmss'Z'",
                                                            platform::text::Culture::Invariant());
    fs::path candidate = file.parent_path() / stem;
    std::error_code error;
    for (int suffix = 2; fs::exists(fs::symlink_status(candidate, error)); ++suffix) {
        candidate = file.parent_path() / (stem + "-" + std::to_string(suffix));
    }
    return candidate;
}

}  // namespace corvalla::shell::savegame
