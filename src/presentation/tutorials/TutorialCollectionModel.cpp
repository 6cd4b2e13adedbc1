/*
 * Builds a map from tutorial type to provider once, in the constructor, and answers each lookup
 * from it. A duplicate type and an unknown type both end in an exception, so Item doesn't signal a
 * missing tutorial with null.
 */
#include "presentation/tutorials/TutorialCollectionModel.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::presentation::tutorials {

TutorialCollectionModel::TutorialCollectionModel(
    std::vector<std::shared_ptr<ITutorialProvider>> tutorialProviders) {
    for (auto& provider : tutorialProviders) {
        // Read before the emplace, which moves the pointer out of provider; the error below needs
        // only this copy.
        const TutorialType type = provider->TutorialId();
        if (!tutorialProviders_.emplace(type, std::move(provider)).second) {
            throw platform::core::ArgumentOutOfRangeWithValue("tutorialProviders", static_cast<int>(type),
                                                              "Two tutorials of one type.");
        }
    }
}

std::shared_ptr<ITutorialProvider> TutorialCollectionModel::Item(TutorialType tutorialType) const {
    const auto found = tutorialProviders_.find(tutorialType);
    if (found == tutorialProviders_.end()) {
        throw platform::core::ArgumentOutOfRangeWithValue("tutorialType", static_cast<int>(tutorialType),
                                                          "No tutorial of this type.");
    }
    return found->second;
}

}  // namespace corvalla::presentation::tutorials
