#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "presentation/tutorials/TutorialState.h"
#include "presentation/tutorials/TutorialType.h"

namespace corvalla::presentation::tutorials::persistence {

// One tutorial's stored progress: its state and the position of its running step. Every value is
// written into the savegame record at once.
class ITutorialPersistence {
public:
    virtual ~ITutorialPersistence() = default;

    virtual TutorialType TutorialId() const = 0;
    virtual platform::rx::ReactiveProperty<TutorialState>& State() = 0;
    virtual platform::rx::ReactiveProperty<int>& CurrentStepIndex() = 0;
};

}  // namespace corvalla::presentation::tutorials::persistence
