#pragma once

#include <memory>

#include "foundation/savegame/ISavegameFetcher.h"
#include "foundation/savegame/ISavegameFetcherUtility.h"
#include "foundation/savegame/ISavegamePathProvider.h"
#include "platform/di/Dependencies.h"

namespace corvalla::foundation::savegame {

// Reads the savegame file whole, through the engine's file layer. A file that cannot be read
// (missing, no access, a directory in its place) fails with a reading error.
class LocalSavegameFetcher final : public ISavegameFetcher {
public:
    using Dependencies = platform::di::Deps<ISavegameFetcherUtility, ISavegamePathProvider>;

    LocalSavegameFetcher(std::shared_ptr<ISavegameFetcherUtility> utility,
                         std::shared_ptr<ISavegamePathProvider> pathProvider);

    LoadPromise<SavegameJsonObject> Fetch() override;

private:
    std::shared_ptr<ISavegameFetcherUtility> utility_;
    std::shared_ptr<ISavegamePathProvider> pathProvider_;
};

}  // namespace corvalla::foundation::savegame
