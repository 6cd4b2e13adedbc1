#pragma once

#include <memory>
#include <string>

#include "foundation/logging/ILogger.h"
#include "platform/di/Dependencies.h"
#include "shell/savegame/IUnreadableSavegameArchive.h"
#include "shell/services/time/ITimeService.h"

namespace corvalla::shell::savegame {

// Renames "savegame.json" to "savegame.json.unreadable-<UTC time>" (20250601T120000Z), adding
// "-2", "-3", ... when that name is taken, and logs at Error where it went. A file that cannot be
// renamed is copied instead; when neither works, the failure is logged. A savegame that is
// repaired on loading is copied to "savegame.json.before-repair-<UTC time>" the same way.
class UnreadableSavegameArchive final : public IUnreadableSavegameArchive {
public:
    using Interfaces = platform::di::Interfaces<IUnreadableSavegameArchive>;
    using Dependencies = platform::di::Deps<services::time::ITimeService, foundation::logging::ILogger>;
    UnreadableSavegameArchive(std::shared_ptr<services::time::ITimeService> timeService,
                              std::shared_ptr<foundation::logging::ILogger> logger);

    std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) override;
    std::optional<std::filesystem::path> KeepBeforeRepair(const std::filesystem::path& file) override;

private:
    std::filesystem::path FreeName(const std::filesystem::path& file, const std::string& label) const;

    std::shared_ptr<services::time::ITimeService> timeService_;
    std::shared_ptr<foundation::logging::ILogger> logger_;
};

}  // namespace corvalla::shell::savegame
