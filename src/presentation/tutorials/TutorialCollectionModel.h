#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/di/Dependencies.h"
#include "presentation/tutorials/ITutorialCollectionProvider.h"

namespace corvalla::presentation::tutorials {

// Every tutorial the game scene binds, by its type. A second tutorial of one type is refused
// when the collection is built.
class TutorialCollectionModel final : public ITutorialCollectionProvider {
public:
    using Interfaces = platform::di::Interfaces<ITutorialCollectionProvider>;
    using Dependencies = platform::di::Deps<platform::di::List<ITutorialProvider>>;
    explicit TutorialCollectionModel(std::vector<std::shared_ptr<ITutorialProvider>> tutorialProviders);

    // ArgumentOutOfRangeError for a type no tutorial has.
    std::shared_ptr<ITutorialProvider> Item(TutorialType tutorialType) const override;

private:
    std::map<TutorialType, std::shared_ptr<ITutorialProvider>> tutorialProviders_;
};

}  // namespace corvalla::presentation::tutorials
