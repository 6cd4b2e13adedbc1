/*
 * Declares the fetcher whose source is a string the caller already has. It keeps no state between
 * calls beyond the injected utility, which does the conversion, so each Fetch depends on its
 * argument alone.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/savegame/ISavegameFetcherUtility.h"
#include "foundation/savegame/ITextSavegameFetcher.h"
#include "platform/di/Dependencies.h"

namespace corvalla::foundation::savegame {

// Takes the savegame from the given text.
class TextSavegameFetcher final : public ITextSavegameFetcher {
public:
    using Dependencies = platform::di::Deps<ISavegameFetcherUtility>;

    explicit TextSavegameFetcher(std::shared_ptr<ISavegameFetcherUtility> utility);

    LoadPromise<SavegameJsonObject> Fetch(const std::string& text) override;

private:
    std::shared_ptr<ISavegameFetcherUtility> utility_;
};

}  // namespace corvalla::foundation::savegame
