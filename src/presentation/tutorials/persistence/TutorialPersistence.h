#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/tutorials/persistence/ITutorialPersistence.h"
#include "shell/savegame/TutorialSavegame.h"

namespace corvalla::presentation::tutorials::persistence {

// One tutorial's progress around its TutorialSavegame record (an entry of the collection's list).
// A state that is no TutorialState or a negative step index is read as None or 0, with an error
// line; from then on every value of State and CurrentStepIndex is written into the record at once.
class TutorialPersistence final : public foundation::lifetime::AbstractDisposableFeature,
                                  public ITutorialPersistence {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<shell::savegame::TutorialSavegame>>,
                           foundation::logging::ILogger>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    TutorialPersistence(std::shared_ptr<shell::savegame::TutorialSavegame> tutorialSavegame,
                        std::shared_ptr<foundation::logging::ILogger> logger);
    ~TutorialPersistence() override;

    using Factory = platform::di::InterfaceFactory<ITutorialPersistence, TutorialPersistence,
                                                   std::shared_ptr<shell::savegame::TutorialSavegame>>;

    TutorialType TutorialId() const override { return tutorialSavegame_->TutorialId; }
    platform::rx::ReactiveProperty<TutorialState>& State() override { return state_; }
    platform::rx::ReactiveProperty<int>& CurrentStepIndex() override { return currentStepIndex_; }

private:
    std::shared_ptr<shell::savegame::TutorialSavegame> tutorialSavegame_;
    platform::rx::ReactiveProperty<TutorialState> state_;
    platform::rx::ReactiveProperty<int> currentStepIndex_;
};

}  // namespace corvalla::presentation::tutorials::persistence
