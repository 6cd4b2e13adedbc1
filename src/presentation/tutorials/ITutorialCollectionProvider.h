/*
 * Declares the lookup from a tutorial type to its provider, so callers can read a tutorial without
 * knowing its concrete class.
 */
#pragma once

#include <memory>

#include "presentation/tutorials/ITutorialProvider.h"
#include "presentation/tutorials/TutorialType.h"

namespace corvalla::presentation::tutorials {

// The game's tutorials by type.
class ITutorialCollectionProvider {
public:
    virtual ~ITutorialCollectionProvider() = default;

    virtual std::shared_ptr<ITutorialProvider> Item(TutorialType tutorialType) const = 0;
};

}  // namespace corvalla::presentation::tutorials
