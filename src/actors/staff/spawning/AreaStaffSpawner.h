#pragma once

#include <map>
#include <memory>
#include <vector>

#include "actors/animation/IAnimationSystem.h"
#include "actors/behaviour/BehaviourTreeModel.h"
#include "actors/behaviour/trees/ICustomerBehaviourTreeFactory.h"
#include "actors/skins/ActorSkinConfig.h"
#include "actors/spawning/ActorItem.h"
#include "actors/spawning/IActorViewFactory.h"
#include "actors/state/ActorStateModel.h"
#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "economy/staff/StaffMemberBundle.h"
#include "foundation/extensions/ITogglableFeature.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Context.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/SerialDisposable.h"

namespace corvalla::actors::staff::spawning {

// The staff type one staff spawner brings to work; switched off (SetIsEnabled), it brings nobody.
class IAreaStaffSpawnStrategy : public virtual foundation::extensions::ITogglableFeature {
public:
    virtual economy::staff::StaffType StaffType() const = 0;
};

// One actor per staff member of a type, made once. When the type's commute begins, the hired
// members walk in from the world entry one every 0.6 s (a member let go before its turn stays
// home); a game started during working time finds them at their staff entry. A member hired
// while the type works appears at its staff entry; one hired during the commute, after the
// walk-in, walks in from the world entry.
class AreaStaffSpawner final : public foundation::lifetime::AbstractDisposableFeature,
                               public IAreaStaffSpawnStrategy,
                               public platform::di::IInitializable {
public:
    static constexpr double kBulkSpawnDelaySeconds = 0.6;

    using Interfaces = platform::di::Interfaces<IAreaStaffSpawnStrategy, foundation::extensions::ITogglableFeature>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Dependencies =
        platform::di::Deps<platform::di::Arg<economy::staff::StaffType>,
                           economy::staff::IAreaStaffCollectionProvider, state::ActorStateModel::Factory,
                           behaviour::BehaviourTreeModel::Factory,
                           behaviour::trees::IStaffBehaviourTreeFactory, skins::ActorSkinConfig,
                           actors::spawning::IActorViewFactory, animation::IAnimationSystem,
                           waypoints::IWaypointSelectionProvider, platform::rx::IScheduler>;
    // InvalidOperationError naming the missing WorldEntry or staff-entry waypoint.
    AreaStaffSpawner(economy::staff::StaffType staffType,
                     const std::shared_ptr<economy::staff::IAreaStaffCollectionProvider>& staffCollection,
                     std::shared_ptr<state::ActorStateModel::Factory> stateFactory,
                     std::shared_ptr<behaviour::BehaviourTreeModel::Factory> treeModelFactory,
                     std::shared_ptr<behaviour::trees::IStaffBehaviourTreeFactory> treeFactory,
                     std::shared_ptr<skins::ActorSkinConfig> skins,
                     std::shared_ptr<actors::spawning::IActorViewFactory> views,
                     std::shared_ptr<animation::IAnimationSystem> animations,
                     const std::shared_ptr<waypoints::IWaypointSelectionProvider>& waypoints,
                     std::shared_ptr<platform::rx::IScheduler> scheduler);

    economy::staff::StaffType StaffType() const override { return staffType_; }
    void SetIsEnabled(bool isEnabled) override { isEnabled_ = isEnabled; }
    void Initialize() override;

    // The actor of each member, in member order.
    std::vector<actors::spawning::ActorItem> Actors() const;

private:
    actors::spawning::ActorItem CreateActor(const std::shared_ptr<economy::staff::StaffMemberBundle>& member);
    void Spawn(const std::shared_ptr<economy::staff::StaffMemberBundle>& member, bool spawnAtStaffEntryPoint);
    void OnWorkDayStarted();

    economy::staff::StaffType staffType_;
    std::shared_ptr<economy::staff::IAreaStaffProvider> areaStaffProvider_;
    std::shared_ptr<state::ActorStateModel::Factory> stateFactory_;
    std::shared_ptr<behaviour::BehaviourTreeModel::Factory> treeModelFactory_;
    std::shared_ptr<behaviour::trees::IStaffBehaviourTreeFactory> treeFactory_;
    std::shared_ptr<skins::ActorSkinConfig> skins_;
    std::shared_ptr<actors::spawning::IActorViewFactory> views_;
    std::shared_ptr<animation::IAnimationSystem> animations_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    waypoints::IWaypoint* safeSpawnPoint_;
    waypoints::IWaypoint* staffEntrySpawnPoint_;
    std::vector<std::shared_ptr<economy::staff::StaffMemberBundle>> members_;
    std::map<const economy::staff::StaffMemberBundle*, actors::spawning::ActorItem> staffMemberBehaviours_;
    std::shared_ptr<platform::rx::SerialDisposable> bulkSpawnDisposer_;
    bool isEnabled_ = true;
};

}  // namespace corvalla::actors::staff::spawning
