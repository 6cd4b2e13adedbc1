#pragma once

#include <memory>
#include <string>

#include "foundation/savegame/ICurrentSavegameVersionProvider.h"
#include "foundation/savegame/IMigrationObjectCreator.h"
#include "foundation/savegame/IMigrationService.h"
#include "foundation/savegame/ISavegameLoader.h"
#include "platform/di/Dependencies.h"

namespace corvalla::foundation::savegame {

// Fetch, then version check, then migration object, then migrations: each step runs only when
// the one before resolved, so the caller sees the first error. Nothing escapes as an exception:
// a step that throws instead of rejecting ends the chain with a SavegameLoadingError.
class SavegameLoader final : public ISavegameLoader {
public:
    using Dependencies =
        platform::di::Deps<ICurrentSavegameVersionProvider, IMigrationObjectCreator, IMigrationService>;

    SavegameLoader(std::shared_ptr<ICurrentSavegameVersionProvider> currentSavegameVersionProvider,
                   std::shared_ptr<IMigrationObjectCreator> migrationObjectCreator,
                   std::shared_ptr<IMigrationService> migrationService);

    LoadPromise<SavegameJsonObject> LoadSavegame(ISavegameFetcher& fetcher) override;
    LoadPromise<SavegameJsonObject> LoadSavegame(ITextSavegameFetcher& fetcher,
                                                 const std::string& savegameText) override;

private:
    LoadPromise<SavegameJsonObject> ContinueAfterFetch(const LoadPromise<SavegameJsonObject>& fetched);
    // Refuses a savegame stored by a newer build; an older (or a negative) version passes.
    LoadPromise<SavegameJsonObject> CheckVersion(const SavegameJsonObject& savegame) const;

    std::shared_ptr<ICurrentSavegameVersionProvider> currentSavegameVersionProvider_;
    std::shared_ptr<IMigrationObjectCreator> migrationObjectCreator_;
    std::shared_ptr<IMigrationService> migrationService_;
};

}  // namespace corvalla::foundation::savegame
