/*
 * Keeps the player's data when a savegame cannot be loaded or is about to be repaired. MoveAside
 * renames the file, or copies it if renaming fails, while KeepBeforeRepair writes a copy and
 * leaves the original in place. Both get their target from FreeName and log the outcome. An empty
 * result means that no new file was kept, which covers failures as well as cases with nothing to
 * do.
 */
#include "shell/savegame/UnreadableSavegameArchive.h"

#include <system_error>
#include <utility>

#include "foundation/logging/LoggerExtensions.h"
#include "platform/core/Errors.h"
#include "platform/engine/FileSystem.h"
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
    // symlink_status does not follow links, so a link whose target is gone still counts as present
    // and is moved aside.
    if (!fs::exists(fs::symlink_status(file, error))) {
        return std::nullopt;
    }
    const fs::path target = FreeName(file, ".unreadable-");
    fs::rename(file, target, error);
    if (error) {
        // Renaming may be refused where copying is not; the copy keeps the player's data just as well.
        std::error_code copyError;
        // The recursive option takes the contents along if the path is a directory. The original
        // stays where it was after a copy.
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

std::optional<fs::path> UnreadableSavegameArchive::KeepBeforeRepair(const fs::path& file) {
    // Must run before the repaired savegame is written to this path, or the copy would hold the
    // repaired text.
    const auto content = platform::engine::FileSystem::ReadAllText(file);
    if (!content) {
        LoggerExtensions::Error(*logger_, "The savegame could not be kept before its repair: {0}",
                                content.Error().message);
        return std::nullopt;
    }
    // One copy of each repaired content is enough, however often it is loaded before the next save.
    const std::string prefix = file.filename().string() + ".before-repair-";
    std::error_code error;
    // If the directory cannot be listed, the error overload yields an empty range, so the loop is
    // skipped and a new copy is written.
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            const auto kept = platform::engine::FileSystem::ReadAllText(entry.path(), content.Value().size());
            if (kept && kept.Value() == content.Value()) {
                return std::nullopt;
            }
        }
    }
    const fs::path target = FreeName(file, ".before-repair-");
    if (const auto written = platform::engine::FileSystem::WriteAllTextAtomic(target, content.Value()); !written) {
        LoggerExtensions::Error(*logger_, "The savegame could not be kept before its repair: {0}",
                                written.Error().message);
        return std::nullopt;
    }
    LoggerExtensions::Warning(*logger_, "The savegame as it was before its repair is kept as \"{0}\".",
                              target.string());
    return target;
}

fs::path UnreadableSavegameArchive::FreeName(const fs::path& file, const std::string& label) const {
    const std::string stem = file.filename().string() + label +
                             platform::text::FormatDateTime(timeService_->UtcNow(), "yyyyMMdd'T'HHmmss'Z'",
                                                            platform::text::Culture::Invariant());
    fs::path candidate = file.parent_path() / stem;
    std::error_code error;
    // Counting starts at 2 because the plain name is the first. If that name and the one ending in
    // -2 are taken, the result ends in -3.
    for (int suffix = 2; fs::exists(fs::symlink_status(candidate, error)); ++suffix) {
        candidate = file.parent_path() / (stem + "-" + std::to_string(suffix));
    }
    return candidate;
}

}  // namespace corvalla::shell::savegame
