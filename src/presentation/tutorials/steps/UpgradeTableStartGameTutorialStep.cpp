/*
 * Waits for an upgrade on the table where the tutorial's guests sit. Start shows the arrow, lets
 * FindHeldTable choose the table, and then narrows the watch to the component selected in the
 * upgrade tab, or widens it to the table's whole set when that cannot be matched. LevelChanges
 * turns a component's level into a plain signal for either case. The table and the selection are
 * settled once in Start, so later changes to them do not move the watch.
 */
#include "presentation/tutorials/steps/UpgradeTableStartGameTutorialStep.h"

#include <utility>
#include <vector>

#include "economy/components/UpgradeableComponentDictionary.h"
#include "foundation/logging/LoggerExtensions.h"
#include "foundation/reactive/CustomRxExtensions.h"
#include "platform/di/Context.h"
#include "platform/rx/Unit.h"

namespace corvalla::presentation::tutorials::steps {

namespace {

// Signals level changes after subscription and leaves out the level itself, so signals of
// different components can be merged.
platform::rx::Observable<platform::rx::Unit> LevelChanges(
    const economy::components::UpgradeableComponentBundle& component) {
    // Without the skip, the current level would arrive on subscribing and complete the step before
    // the player had done anything.
    return foundation::reactive::CustomRxExtensions::SkipValueOnSubscribe(component.Provider()->Level())
        .AsUnit();
}

}  // namespace

UpgradeTableStartGameTutorialStep::UpgradeTableStartGameTutorialStep(
    int stepIndex, std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier,
    std::shared_ptr<world::dining_room::IDiningRoomProvider> diningRoomProvider,
    platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView,
    std::shared_ptr<world::dining_room::ITableInteractionResolver> tableInteractionResolver,
    std::shared_ptr<economy::components::IAreaUpgradeTabProvider> areaUpgradeTabProvider,
    std::shared_ptr<foundation::logging::ILogger> logger)
    : TutorialStepBase(stepIndex),
      tutorialArrowModifier_(std::move(tutorialArrowModifier)),
      diningRoomProvider_(std::move(diningRoomProvider)),
      areaManagementPanelView_(std::move(areaManagementPanelView)),
      tableInteractionResolver_(std::move(tableInteractionResolver)),
      areaUpgradeTabProvider_(std::move(areaUpgradeTabProvider)),
      logger_(std::move(logger)) {}

void UpgradeTableStartGameTutorialStep::Start() {
    tutorialArrowModifier_->ShowAt(areaManagementPanelView_->UpgradeTutorialParent(), arrow::ArrowSize::Wide);
    const auto table = FindHeldTable();
    if (table == nullptr) {
        foundation::logging::LoggerExtensions::Error(
            *logger_, "Tutorial step {0}: the restaurant has no unlocked table to upgrade; going on",
            StepIndex());
        // No wait has been set at this point, so the step completes inside Start, and listeners
        // must already be subscribed.
        Complete();
        return;
    }
    const auto& components = table->Components()->UpgradeableComponents();
    // Null when nothing is selected, which leads to the fallback below.
    const auto& selected = areaUpgradeTabProvider_->CurrentSelectedComponent().Value();
    if (selected != nullptr) {
        // Only the id is taken from the selection; the component watched is the one that this
        // table holds under that id.
        if (auto asked = components.Find(selected->Provider()->ComponentId())) {
            Wait(LevelChanges(*asked).Subscribe([this] { Complete(); }));
            return;
        }
    }
    foundation::logging::LoggerExtensions::Warning(*logger_,
                                                   "Tutorial step {0}: the selected component is not one of "
                                                   "the guests' table; watching all of its components",
                                                   StepIndex());
    // One stream for each component of the table, as there is no telling which one the player will
    // upgrade.
    std::vector<platform::rx::Observable<platform::rx::Unit>> levels;
    for (const auto& [componentId, component] : components) {
        levels.push_back(LevelChanges(*component));
    }
    // The first level change among them completes the step, and Complete then clears the wait,
    // which ends the merged subscription.
    Wait(platform::rx::Merge(std::move(levels)).Subscribe([this] { Complete(); }));
}

// Tries the table in use first, then the first unlocked one, and returns null when the restaurant
// has no unlocked table; Start relies on that null to move on.
std::shared_ptr<world::dining_room::TableBundle> UpgradeTableStartGameTutorialStep::FindHeldTable() const {
    // The tables' service machines and their bundles are both in record order. A locked table is
    // never available either, so a held table is an unlocked one that is not available.
    const auto& interactions = tableInteractionResolver_->GetAllInteractions();
    const auto& tables = diningRoomProvider_->TableBundles();
    // Bounded by the shorter list, because the index is used in both: with 5 interactions and 4
    // tables it checks 0 to 3.
    for (std::size_t i = 0; i < interactions.size() && i < tables.size(); ++i) {
        // Both tests are needed. With table 0 unlocked and available, table 1 locked and table 2
        // unlocked but taken, the result is table 2; testing availability alone would pick the
        // locked table 1.
        if (interactions[i]->IsUnlocked() && !interactions[i]->IsAvailable()) {
            return tables[i];
        }
    }
    foundation::logging::LoggerExtensions::Warning(
        *logger_, "Tutorial step {0}: no guest group holds a table; watching the first unlocked table",
        StepIndex());
    // List order decides here, so with tables 1 and 3 unlocked the step watches table 1.
    for (const auto& table : tables) {
        if (table->Provider()->IsUnlocked().Value()) {
            return table;
        }
    }
    return nullptr;
}

}  // namespace corvalla::presentation::tutorials::steps
