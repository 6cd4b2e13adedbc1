/*
 * Public actions behind the debug buttons all work on one shared spawn strategy, with pause and
 * resume meeting in a private helper.
 */
#pragma once

#include <memory>

#include "actors/customers/spawning/ICustomerSpawnStrategy.h"
#include "platform/di/Dependencies.h"
#include "presentation/cheats/AbstractCheatContainer.h"

namespace corvalla::presentation::cheats {

// Guest groups on demand, and the spawner paused and resumed.
class CustomerSpawningCheatContainer final : public AbstractCheatContainer {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<platform::engine::debug::IDebugOptions, foundation::lifetime::IDisposer,
                           actors::customers::spawning::IDebugCustomerSpawnStrategy>;
    // Dereferences options and disposer to build the base, so neither may be null.
    CustomerSpawningCheatContainer(
        std::shared_ptr<platform::engine::debug::IDebugOptions> options,
        std::shared_ptr<foundation::lifetime::IDisposer> disposer,
        std::shared_ptr<actors::customers::spawning::IDebugCustomerSpawnStrategy> spawnStrategy);

    void SpawnSmallCustomerGroup();
    void SpawnBigCustomerGroup();
    // InvalidOperationError when the strategy cannot be switched.
    void PauseCustomerSpawner();
    // Throws under the same condition as PauseCustomerSpawner.
    void ResumeCustomerSpawner();
    void LogCustomerSpawnerInfo();

private:
    // False pauses, true resumes.
    void SetSpawnerEnabled(bool enabled);

    // Held by its debug interface; the ability to switch it is looked up on each pause or resume.
    std::shared_ptr<actors::customers::spawning::IDebugCustomerSpawnStrategy> spawnStrategy_;
};

}  // namespace corvalla::presentation::cheats
