#pragma once

#include <memory>

#include "presentation/tutorials/TutorialType.h"
#include "presentation/tutorials/persistence/ITutorialPersistence.h"

namespace corvalla::presentation::tutorials::persistence {

// The stored progress of every tutorial of the loaded savegame.
class ITutorialCollectionPersistence {
public:
    virtual ~ITutorialCollectionPersistence() = default;

    // ArgumentOutOfRangeError for a type the savegame holds no record of.
    virtual std::shared_ptr<ITutorialPersistence> Item(TutorialType tutorialType) const = 0;
};

}  // namespace corvalla::presentation::tutorials::persistence
