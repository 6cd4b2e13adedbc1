#pragma once

#include <cstddef>
#include <memory>

#include "foundation/savegame/ISavegameFetcher.h"
#include "foundation/savegame/ISavegameFetcherUtility.h"
#include "foundation/savegame/ISavegamePathProvider.h"
#include "platform/di/Dependencies.h"

namespace corvalla::foundation::savegame {

// Reads the savegame file whole, through the engine's file layer. A file that cannot be read
// (missing, no access, a directory in its place, larger than MaxBytes) fails with a reading error
// whose exception is a SavegameFileError.
class LocalSavegameFetcher final : public ISavegameFetcher {
public:
    // A savegame is a few kilobytes; a file far larger is not one of ours.
    static constexpr std::size_t MaxBytes = 16U * 1024U * 1024U;

    using Interfaces = platform::di::Interfaces<ISavegameFetcher>;
    using Dependencies = platform::di::Deps<ISavegameFetcherUtility, ISavegamePathProvider>;

    LocalSavegameFetcher(std::shared_ptr<ISavegameFetcherUtility> utility,
                         std::shared_ptr<ISavegamePathProvider> pathProvider);

    LoadPromise<SavegameJsonObject> Fetch() override;

private:
    std::shared_ptr<ISavegameFetcherUtility> utility_;
    std::shared_ptr<ISavegamePathProvider> pathProvider_;
};

}  // namespace corvalla::foundation::savegame
