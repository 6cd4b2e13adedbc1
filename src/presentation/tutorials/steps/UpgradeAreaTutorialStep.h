/*
 * Declares the step that waits for the player to upgrade something in a given area. The arrow
 * shows where to press, but the area's own percentage decides when the step is done, so the
 * upgrade counts whichever component it was bought for.
 */
#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/di/Lazy.h"
#include "presentation/area_management/IAreaManagementPanelView.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"
#include "world/AreaType.h"
#include "world/rooms/IRoomCollectionProvider.h"

namespace corvalla::presentation::tutorials::steps {

// Points at the upgrades tab's upgrade button (Wide); done at the first change of the area's
// upgrade percentage after the start.
class UpgradeAreaTutorialStep final : public TutorialStepBase {
public:
    using Dependencies = platform::di::Deps<
        platform::di::Arg<int>, platform::di::Arg<world::AreaType>, arrow::ITutorialArrowModifier,
        platform::di::Lazy<area_management::IAreaManagementPanelView>, world::rooms::IRoomCollectionProvider>;
    using Factory = platform::di::Factory<UpgradeAreaTutorialStep, int, world::AreaType>;

    // The index and the area come from the caller of Factory, the rest from the container. Keep
    // the order equal to that of Dependencies.
    UpgradeAreaTutorialStep(
        int stepIndex, world::AreaType areaType,
        std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier,
        platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView,
        std::shared_ptr<world::rooms::IRoomCollectionProvider> roomCollectionProvider);

    // Subscribes afresh at this moment, so upgrades made between construction and this call do not
    // count.
    void Start() override;

private:
    // Selects the percentage to watch; upgrades in a different area leave the step waiting.
    world::AreaType areaType_;
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier_;
    // Fetched lazily, so the step can be constructed before the panel view is needed.
    platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView_;
    std::shared_ptr<world::rooms::IRoomCollectionProvider> roomCollectionProvider_;
};

}  // namespace corvalla::presentation::tutorials::steps
