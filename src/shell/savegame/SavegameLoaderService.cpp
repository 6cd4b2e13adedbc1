#include "shell/savegame/SavegameLoaderService.h"

#include <utility>

#include "foundation/promises/Promise.h"
#include "foundation/savegame/LoadErrorLog.h"
#include "platform/core/Errors.h"

namespace corvalla::shell::savegame {

using foundation::promises::Promise;
using foundation::savegame::LoadErrorPtr;
using foundation::savegame::SavegameJsonObject;
using platform::core::RequireNotNull;

SavegameLoaderService::SavegameLoaderService(
    std::shared_ptr<foundation::savegame::ISavegameLoader> loader,
    std::shared_ptr<foundation::savegame::ISavegameFetcher> localFetcher,
    std::shared_ptr<foundation::savegame::ITextSavegameFetcher> textSavegameFetcher,
    std::shared_ptr<ISavegameFactory> savegameFactory, std::shared_ptr<foundation::logging::ILogger> logger,
    std::shared_ptr<foundation::savegame::ISavegamePathProvider> pathProvider,
    std::shared_ptr<IUnreadableSavegameArchive> archive)
    : loader_(std::move(loader)),
      localFetcher_(std::move(localFetcher)),
      textSavegameFetcher_(std::move(textSavegameFetcher)),
      savegameFactory_(std::move(savegameFactory)),
      logger_(std::move(logger)),
      pathProvider_(std::move(pathProvider)),
      archive_(std::move(archive)) {}

std::shared_ptr<Savegame> SavegameLoaderService::CreateNew() {
    return savegameFactory_->CreateNew();
}

std::shared_ptr<Savegame> SavegameLoaderService::LoadLocal() {
    return Finish(loader_->LoadSavegame(*localFetcher_), true);
}

std::shared_ptr<Savegame> SavegameLoaderService::LoadFromText(const std::string& savegameText) {
    return Finish(loader_->LoadSavegame(*textSavegameFetcher_, savegameText), false);
}

std::shared_ptr<Savegame> SavegameLoaderService::Finish(
    const foundation::savegame::LoadPromise<SavegameJsonObject>& loaded, bool keepUnreadableFile) {
    auto created = Promise::ThenContinueWith(
        loaded, [this](const SavegameJsonObject& json) { return savegameFactory_->Create(json); });
    // Every step is synchronous, so the outcome is known when Then returns.
    std::shared_ptr<Savegame> savegame;
    created->Then([&savegame](const std::shared_ptr<Savegame>& value) { savegame = value; },
                  [&](const LoadErrorPtr& error) {
                      foundation::savegame::LoadErrorLog::Write(*logger_, *error);
                      if (keepUnreadableFile) {
                          archive_->MoveAside(pathProvider_->GetCompleteInternalPath());
                      }
                  });
    // A failure building the new game (missing design data) is a broken build and propagates.
    return savegame ? savegame : savegameFactory_->CreateNew();
}

}  // namespace corvalla::shell::savegame
