#pragma once

#include <memory>
#include <string>

#include "foundation/logging/ILogger.h"
#include "foundation/savegame/ISavegameFetcher.h"
#include "foundation/savegame/ISavegameLoader.h"
#include "foundation/savegame/ISavegamePathProvider.h"
#include "foundation/savegame/ITextSavegameFetcher.h"
#include "platform/di/Dependencies.h"
#include "shell/savegame/ISavegameFactory.h"
#include "shell/savegame/ISavegameLoaderService.h"
#include "shell/savegame/IUnreadableSavegameArchive.h"

namespace corvalla::shell::savegame {

// Runs the load chain (fetch, version check, migration), then the factory. A failure on the way
// is logged at Error as "<reason> <text>" and replaced by a new game, which reaches the file with
// the next save. Before that, a local file whose content did not load (not JSON, no version, a
// newer version, a failed migration, records that do not fit, too large) is moved aside by the
// archive, so the new game overwrites nothing. A local file that exists but cannot be read at all
// (no permission, an I/O error, no regular file) is left untouched: LoadLocal throws
// SavegameFileUnreadableError and the game does not start on it. A savegame the factory had to
// repair logs one Warning per repair, and the local file as it was is kept beside it first. Once
// the local savegame has been read, a staging file left by an interrupted save is deleted.
class SavegameLoaderService final : public ISavegameLoaderService {
public:
    using Interfaces = platform::di::Interfaces<ISavegameLoaderService>;
    using Dependencies =
        platform::di::Deps<foundation::savegame::ISavegameLoader, foundation::savegame::ISavegameFetcher,
                           foundation::savegame::ITextSavegameFetcher, ISavegameFactory,
                           foundation::logging::ILogger, foundation::savegame::ISavegamePathProvider,
                           IUnreadableSavegameArchive>;
    SavegameLoaderService(std::shared_ptr<foundation::savegame::ISavegameLoader> loader,
                          std::shared_ptr<foundation::savegame::ISavegameFetcher> localFetcher,
                          std::shared_ptr<foundation::savegame::ITextSavegameFetcher> textSavegameFetcher,
                          std::shared_ptr<ISavegameFactory> savegameFactory,
                          std::shared_ptr<foundation::logging::ILogger> logger,
                          std::shared_ptr<foundation::savegame::ISavegamePathProvider> pathProvider,
                          std::shared_ptr<IUnreadableSavegameArchive> archive);

    std::shared_ptr<Savegame> CreateNew() override;
    std::shared_ptr<Savegame> LoadLocal() override;
    std::shared_ptr<Savegame> LoadFromText(const std::string& savegameText) override;

private:
    // The factory's savegame from the chain's text; on any rejection the log line, the archive when
    // asked, and a new game.
    std::shared_ptr<Savegame> Finish(
        const foundation::savegame::LoadPromise<foundation::savegame::SavegameJsonObject>& loaded,
        bool localFile);
    void ReportRepairs(const LoadedSavegame& loaded, bool localFile);
    // Deletes the staging file of a save that was cut short (FileSystem::TemporaryPathFor).
    void RemoveInterruptedSave();

    std::shared_ptr<foundation::savegame::ISavegameLoader> loader_;
    std::shared_ptr<foundation::savegame::ISavegameFetcher> localFetcher_;
    std::shared_ptr<foundation::savegame::ITextSavegameFetcher> textSavegameFetcher_;
    std::shared_ptr<ISavegameFactory> savegameFactory_;
    std::shared_ptr<foundation::logging::ILogger> logger_;
    std::shared_ptr<foundation::savegame::ISavegamePathProvider> pathProvider_;
    std::shared_ptr<IUnreadableSavegameArchive> archive_;
};

}  // namespace corvalla::shell::savegame
