/*
 * Builds the map of per-tutorial persistence objects once, in the constructor; afterwards Item
 * only looks entries up. Callers that ask for the same tutorial share one object, and with it one
 * set of properties.
 */
#include "presentation/tutorials/persistence/TutorialCollectionPersistence.h"

#include "foundation/logging/LoggerExtensions.h"
#include "platform/core/Errors.h"

namespace corvalla::presentation::tutorials::persistence {

TutorialCollectionPersistence::TutorialCollectionPersistence(
    std::shared_ptr<shell::savegame::TutorialCollectionSavegame> collection,
    std::shared_ptr<TutorialPersistence::Factory> factory,
    std::shared_ptr<foundation::logging::ILogger> logger) {
    for (auto& record : collection->TutorialSavegames) {
        // Checked before the factory runs, so a left-out record gets no persistence object and no
        // writers: of records A, B, A the third is skipped and the map ends with two entries.
        if (persistence_.contains(record.TutorialId)) {
            foundation::logging::LoggerExtensions::Error(*logger,
                                                         "Tutorial {0}: a second stored record is left out",
                                                         static_cast<int>(record.TutorialId));
            continue;
        }
        // The list is never resized while the savegame is loaded, so the entry stays put.
        std::shared_ptr<shell::savegame::TutorialSavegame> entry(collection, &record);
        // The entry shares ownership of the whole collection, not of the record alone, so the list
        // lives as long as the pointer does.
        persistence_.emplace(record.TutorialId, factory->Create(std::move(entry)));
    }
}

std::shared_ptr<ITutorialPersistence> TutorialCollectionPersistence::Item(TutorialType tutorialType) const {
    const auto found = persistence_.find(tutorialType);
    if (found == persistence_.end()) {
        throw platform::core::ArgumentOutOfRangeWithValue("tutorialType", static_cast<int>(tutorialType),
                                                          "The savegame holds no record of this tutorial.");
    }
    return found->second;
}

}  // namespace corvalla::presentation::tutorials::persistence
