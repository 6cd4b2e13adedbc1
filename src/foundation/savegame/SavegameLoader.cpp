/*
 * Chains fetching, the version check, parsing and migration into one promise. Both LoadSavegame
 * overloads differ only in how they fetch and then share ContinueAfterFetch. Every step runs
 * inside Guarded, which turns an exception or an empty promise into a rejection, so callers have
 * one way of learning about failure.
 */
#include "foundation/savegame/SavegameLoader.h"

#include <exception>
#include <utility>

#include "foundation/savegame/SavegameLoadingError.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::savegame {
namespace {

using promises::Promise;

// Runs one step; a step that throws, or hands back no promise, rejects instead.
template <typename Step>
auto Guarded(Step step) -> decltype(step()) {
    using Result = decltype(step());
    using Value = typename Result::element_type::ValueType;
    try {
        Result result = step();
        // An empty promise would leave the next step nothing to continue from; the throw is caught
        // just below and becomes a rejection like the others.
        if (!result) {
            throw platform::core::InvalidOperationError("A savegame load step gave no promise.");
        }
        return result;
    } catch (...) {
        // The rejected promise has the same value type as the step's own, so the chain continues
        // with matching types.
        return Promise::Reject<Value, LoadErrorPtr>(
            std::make_shared<const SavegameLoadingError>(std::current_exception()));
    }
}

}  // namespace

SavegameLoader::SavegameLoader(
    std::shared_ptr<ICurrentSavegameVersionProvider> currentSavegameVersionProvider,
    std::shared_ptr<IMigrationObjectCreator> migrationObjectCreator,
    std::shared_ptr<IMigrationService> migrationService)
    : currentSavegameVersionProvider_(std::move(currentSavegameVersionProvider)),
      migrationObjectCreator_(std::move(migrationObjectCreator)),
      migrationService_(std::move(migrationService)) {}

LoadPromise<SavegameJsonObject> SavegameLoader::LoadSavegame(ISavegameFetcher& fetcher) {
    // Guarded calls the step before it returns, so capturing the fetcher by reference is enough
    // for that call.
    return ContinueAfterFetch(Guarded([&] { return fetcher.Fetch(); }));
}

LoadPromise<SavegameJsonObject> SavegameLoader::LoadSavegame(ITextSavegameFetcher& fetcher,
                                                             const std::string& savegameText) {
    return ContinueAfterFetch(Guarded([&] { return fetcher.Fetch(savegameText); }));
}

LoadPromise<SavegameJsonObject> SavegameLoader::ContinueAfterFetch(
    const LoadPromise<SavegameJsonObject>& fetched) {
    // The three continuations hold a plain this, so the loader has to stay alive until the
    // returned promise settles.
    auto checked = Promise::ThenContinueWith(fetched, [this](const SavegameJsonObject& savegame) {
        return Guarded([&] { return CheckVersion(savegame); });
    });
    auto created = Promise::ThenContinueWith(checked, [this](const SavegameJsonObject& savegame) {
        return Guarded([&] { return migrationObjectCreator_->Create(savegame); });
    });
    return Promise::ThenContinueWith(created, [this](const MigrationObject& migrationObject) {
        return Guarded([&] { return migrationService_->Migrate(migrationObject); });
    });
}

LoadPromise<SavegameJsonObject> SavegameLoader::CheckVersion(const SavegameJsonObject& savegame) const {
    const int currentVersion = currentSavegameVersionProvider_->Version();
    // With current version 5, savegames of version 3 and 5 pass on and one of version 6 is
    // rejected. This has to run before the migrations, which only go upward and would pass a newer
    // savegame through labelled with the current version.
    if (currentVersion >= savegame.Version()) {
        return Promise::Resolve<SavegameJsonObject, LoadErrorPtr>(savegame);
    }
    return Promise::Reject<SavegameJsonObject, LoadErrorPtr>(SavegameLoadingError::SavegameVersionTooHigh(
        savegame.Version(), currentVersion, savegame.JsonString()));
}

}  // namespace corvalla::foundation::savegame
