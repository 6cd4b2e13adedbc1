/*
 * Wires five debug buttons to the customer spawn strategy. Two spawn a group for a table type, two
 * switch the spawner, and one writes the strategy's own description to the engine log. Spawning
 * and logging use the debug interface directly, while pausing and resuming share
 * SetSpawnerEnabled, which needs a second interface that the strategy may lack.
 */
#include "presentation/cheats/CustomerSpawningCheatContainer.h"

#include "foundation/extensions/ITogglableFeature.h"
#include "foundation/logging/EngineLog.h"
#include "platform/core/Errors.h"

namespace corvalla::presentation::cheats {

using world::dining_room::TableType;

CustomerSpawningCheatContainer::CustomerSpawningCheatContainer(
    std::shared_ptr<platform::engine::debug::IDebugOptions> options,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer,
    std::shared_ptr<actors::customers::spawning::IDebugCustomerSpawnStrategy> spawnStrategy)
    : AbstractCheatContainer(*options, "Customer Spawning", *disposer),
      spawnStrategy_(std::move(spawnStrategy)) {
    Options().AddButton(
        "Spawn Small Group", [this] { SpawnSmallCustomerGroup(); }, 10);
    Options().AddButton(
        "Spawn Big Group", [this] { SpawnBigCustomerGroup(); }, 11);
    Options().AddButton(
        "Pause", [this] { PauseCustomerSpawner(); }, 20);
    Options().AddButton(
        "Resume", [this] { ResumeCustomerSpawner(); }, 21);
    Options().AddButton(
        "Log Info", [this] { LogCustomerSpawnerInfo(); }, 30);
}

void CustomerSpawningCheatContainer::SpawnSmallCustomerGroup() {
    // Only the table type is chosen here; everything else about the group is left to the strategy.
    spawnStrategy_->Spawn(TableType::Small);
}

void CustomerSpawningCheatContainer::SpawnBigCustomerGroup() {
    spawnStrategy_->Spawn(TableType::Big);
}

void CustomerSpawningCheatContainer::PauseCustomerSpawner() {
    SetSpawnerEnabled(false);
}

void CustomerSpawningCheatContainer::ResumeCustomerSpawner() {
    SetSpawnerEnabled(true);
}

void CustomerSpawningCheatContainer::SetSpawnerEnabled(bool enabled) {
    // The switch is looked up at run time: the cast gives null, not an exception, when the
    // strategy does not implement it, and the check below turns that into an error.
    auto togglable = std::dynamic_pointer_cast<foundation::extensions::ITogglableFeature>(spawnStrategy_);
    if (togglable == nullptr) {
        throw platform::core::InvalidOperationError(
            "The customer spawn strategy cannot be switched on and off");
    }
    togglable->SetIsEnabled(enabled);
}

void CustomerSpawningCheatContainer::LogCustomerSpawnerInfo() {
    // LogDebugInfo hands back the text; the writing happens here.
    foundation::logging::EngineLog::Sink().Info(spawnStrategy_->LogDebugInfo());
}

}  // namespace corvalla::presentation::cheats
