#pragma once

#include <memory>

#include "foundation/logging/ILogger.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/SerialDisposable.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"
#include "world/dining_room/ITableInteractionResolver.h"

namespace corvalla::presentation::tutorials::steps {

// Watches the first table a guest group holds and is done once its meal is served (the table is
// Served or later), at once when it is already. With no table held at Start it logs a warning and
// is done when any table is served.
class AwaitTableServedStartGameTutorialStep final : public TutorialStepBase {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<int>, world::dining_room::ITableInteractionResolver,
                           foundation::logging::ILogger>;
    AwaitTableServedStartGameTutorialStep(
        int stepIndex,
        std::shared_ptr<world::dining_room::ITableInteractionResolver> tableInteractionResolver,
        std::shared_ptr<foundation::logging::ILogger> logger);

    using Factory = platform::di::Factory<AwaitTableServedStartGameTutorialStep, int>;

    void Start() override;

private:
    void Done();

    std::shared_ptr<world::dining_room::ITableInteractionResolver> tableInteractionResolver_;
    std::shared_ptr<foundation::logging::ILogger> logger_;
    std::shared_ptr<platform::rx::SerialDisposable> subDisposer_ =
        std::make_shared<platform::rx::SerialDisposable>();
    bool done_ = false;
};

}  // namespace corvalla::presentation::tutorials::steps
