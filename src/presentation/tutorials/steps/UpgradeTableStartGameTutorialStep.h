#pragma once

#include <memory>

#include "economy/components/IAreaUpgradeTabProvider.h"
#include "economy/components/UpgradeableComponentBundle.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/di/Lazy.h"
#include "presentation/area_management/IAreaManagementPanelView.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"
#include "world/dining_room/IDiningRoomProvider.h"
#include "world/dining_room/ITableInteractionResolver.h"

namespace corvalla::presentation::tutorials::steps {

// Points at the upgrades tab's upgrade button (Wide); done when the component the player was
// asked to select (the tab's selection at the start) rises a level on the table the guests hold.
// An income change alone (a boost starting or ending) does not count. Without a held table it
// watches the first unlocked table; without that component on the table, any of the table's
// components (both with a Warning). With no unlocked table at all it logs an Error and is done,
// so the tutorial does not wait for an upgrade nobody can make.
class UpgradeTableStartGameTutorialStep final : public TutorialStepBase {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<int>, arrow::ITutorialArrowModifier,
                           world::dining_room::IDiningRoomProvider,
                           platform::di::Lazy<area_management::IAreaManagementPanelView>,
                           world::dining_room::ITableInteractionResolver,
                           economy::components::IAreaUpgradeTabProvider, foundation::logging::ILogger>;
    using Factory = platform::di::Factory<UpgradeTableStartGameTutorialStep, int>;

    UpgradeTableStartGameTutorialStep(
        int stepIndex, std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier,
        std::shared_ptr<world::dining_room::IDiningRoomProvider> diningRoomProvider,
        platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView,
        std::shared_ptr<world::dining_room::ITableInteractionResolver> tableInteractionResolver,
        std::shared_ptr<economy::components::IAreaUpgradeTabProvider> areaUpgradeTabProvider,
        std::shared_ptr<foundation::logging::ILogger> logger);

    void Start() override;

private:
    std::shared_ptr<world::dining_room::TableBundle> FindHeldTable() const;

    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier_;
    std::shared_ptr<world::dining_room::IDiningRoomProvider> diningRoomProvider_;
    platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView_;
    std::shared_ptr<world::dining_room::ITableInteractionResolver> tableInteractionResolver_;
    std::shared_ptr<economy::components::IAreaUpgradeTabProvider> areaUpgradeTabProvider_;
    std::shared_ptr<foundation::logging::ILogger> logger_;
};

}  // namespace corvalla::presentation::tutorials::steps
