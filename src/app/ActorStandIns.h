/*
 * Supplies two actor interfaces from design tables and the dining room's table counts, with no
 * actor running. Each class reads the first row of its table once, at construction. The spawn
 * weights combine that row's minimum with counts fetched at each call, while the behaviour values
 * stay fixed.
 */
#pragma once

#include <algorithm>
#include <memory>

#include "actors/data/IActorBehaviourData.h"
#include "actors/spawning/ICustomerSpawnStrategy.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/Observable.h"
#include "shell/design/ActorBehaviourEntity.h"
#include "shell/design/DesignTableRows.h"
#include "shell/design/DynamicCustomerSpawnEntity.h"
#include "world/dining_room/IDiningRoomProvider.h"

// What the income estimate reads of the actors, until the actors' spawning and behaviour data
// are built: the spawn weights the game's dynamic strategy gives (each type's share of the
// unlocked tables, at least MinWeight) without spawning anyone, and the behaviour table's row 0.
namespace corvalla::app {

class CustomerSpawnWeightsStandIn final : public actors::spawning::ICustomerSpawnStrategy {
public:
    using Interfaces = platform::di::Interfaces<actors::spawning::ICustomerSpawnStrategy>;
    using Dependencies = platform::di::Deps<world::dining_room::IDiningRoomProvider,
                                            shell::design::DynamicCustomerSpawnEntity>;
    CustomerSpawnWeightsStandIn(std::shared_ptr<world::dining_room::IDiningRoomProvider> diningRoomProvider,
                                const std::shared_ptr<shell::design::DynamicCustomerSpawnEntity>& table)
        : diningRoomProvider_(std::move(diningRoomProvider)),
          minWeight_(shell::design::FirstRow(*table).MinWeight) {}

    // A stream that never emits and never completes, since nothing is spawned here.
    platform::rx::Observable<int> OnSpawnEntityCount() const override { return platform::rx::Never<int>(); }
    // With counts of 3 and 1 and a minimum of 0.3, the total is 4: the first type gets 0.75, the
    // second 0.3 in place of 0.25. The floor is applied per type, so the weights need not add up
    // to 1.
    double GetWeight(world::dining_room::TableType tableType) const override {
        const auto& counts = diningRoomProvider_->UnlockedTableCounts();
        int total = 0;
        for (const auto& [type, count] : counts) {
            total += count;
        }
        const auto found = counts.find(tableType);
        // Covers a type with no entry and also keeps a total of zero out of the division below.
        if (total <= 0 || found == counts.end()) {
            return minWeight_;
        }
        // The cast makes this a floating-point division; in integers 3 / 4 would be 0.
        return std::max(static_cast<double>(found->second) / total, minWeight_);
    }

private:
    std::shared_ptr<world::dining_room::IDiningRoomProvider> diningRoomProvider_;
    double minWeight_;
};

class ActorBehaviourDataStandIn final : public actors::data::IActorBehaviourData {
public:
    using Interfaces = platform::di::Interfaces<actors::data::IActorBehaviourData>;
    using Dependencies = platform::di::Deps<shell::design::ActorBehaviourEntity>;
    // managerIdle_ is built from param_, so param_ must stay declared before it: members are
    // initialised in declaration order.
    explicit ActorBehaviourDataStandIn(const std::shared_ptr<shell::design::ActorBehaviourEntity>& table)
        : param_(shell::design::FirstRow(*table)),
          managerIdle_(param_.ManagerIdleMinSeconds, param_.ManagerIdleMaxSeconds) {}

    double PostBillDelaySeconds() const override { return param_.PostBillDelaySeconds; }
    double ToiletDecisionSuccessChance() const override { return param_.ToiletDecisionSuccessChance; }
    const foundation::extensions::Range<double>& ManagerIdleTimeRangeSeconds() const override {
        return managerIdle_;
    }

private:
    shell::design::ActorBehaviourEntity::Param param_;
    // Kept as a member because the getter returns a reference to it.
    foundation::extensions::Range<double> managerIdle_;
};

}  // namespace corvalla::app
