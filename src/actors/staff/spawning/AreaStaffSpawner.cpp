/*
 * Creates an actor for each staff member up front and later sends the hired ones to work. The
 * constructor finds the two entry waypoints and builds the actors; Initialize handles members
 * already on duty, then subscribes to the start of the commute and to changes of each hired flag.
 * These paths all end in Spawn, which applies the enabled switch. bulkSpawnDisposer_ holds the
 * walk-in timer and also tells whether a walk-in is running.
 */
#include "actors/staff/spawning/AreaStaffSpawner.h"

#include <chrono>
#include <cstdint>
#include <string>

#include "economy/staff/StaffTypeExtensions.h"
#include "foundation/reactive/ReactiveStreamExtensions.h"
#include "platform/core/Errors.h"
#include "platform/rx/Observable.h"

namespace corvalla::actors::staff::spawning {

using economy::staff::StaffMemberBundle;

namespace {

// Turns a missing waypoint into an error that names the location, so the spawner can store the
// pointer without checking it again. Called from the initializer list, it stops construction
// before any actor is made.
waypoints::IWaypoint* RequireWaypoint(const waypoints::IWaypointSelectionProvider& waypoints,
                                      waypoints::WorldLocation location) {
    auto* waypoint = waypoints.FindFreeWaypoint(location);
    if (waypoint == nullptr) {
        throw platform::core::InvalidOperationError(
            "The world has no free " + std::string(waypoints::WorldLocationExtensions::ToString(location)) +
            " waypoint for the staff");
    }
    return waypoint;
}

}  // namespace

AreaStaffSpawner::AreaStaffSpawner(
    economy::staff::StaffType staffType,
    const std::shared_ptr<economy::staff::IAreaStaffCollectionProvider>& staffCollection,
    std::shared_ptr<state::ActorStateModel::Factory> stateFactory,
    std::shared_ptr<behaviour::BehaviourTreeModel::Factory> treeModelFactory,
    std::shared_ptr<behaviour::trees::IStaffBehaviourTreeFactory> treeFactory,
    std::shared_ptr<skins::ActorSkinConfig> skins, std::shared_ptr<actors::spawning::IActorViewFactory> views,
    std::shared_ptr<animation::IAnimationSystem> animations,
    const std::shared_ptr<waypoints::IWaypointSelectionProvider>& waypoints,
    std::shared_ptr<platform::rx::IScheduler> scheduler)
    : staffType_(staffType),
      areaStaffProvider_(staffCollection->AreaStaffBundlesByStaffType().at(staffType)->Provider()),
      stateFactory_(std::move(stateFactory)),
      treeModelFactory_(std::move(treeModelFactory)),
      treeFactory_(std::move(treeFactory)),
      skins_(std::move(skins)),
      views_(std::move(views)),
      animations_(std::move(animations)),
      scheduler_(std::move(scheduler)),
      safeSpawnPoint_(RequireWaypoint(*waypoints, waypoints::WorldLocation::WorldEntry)),
      staffEntrySpawnPoint_(
          RequireWaypoint(*waypoints, economy::staff::StaffTypeExtensions::ToStaffEntryPoint(staffType))),
      bulkSpawnDisposer_(std::make_shared<platform::rx::SerialDisposable>()) {
    disposer_->Add(bulkSpawnDisposer_);
    for (const auto& member : areaStaffProvider_->StaffMembers()) {
        // members_ keeps the bundles alive, which keeps the raw pointers used as map keys valid,
        // and it fixes the order for Actors and the walk-in.
        members_.push_back(member);
        staffMemberBehaviours_.emplace(member.get(), CreateActor(member));
    }
}

std::vector<actors::spawning::ActorItem> AreaStaffSpawner::Actors() const {
    std::vector<actors::spawning::ActorItem> actors;
    for (const auto& member : members_) {
        actors.push_back(staffMemberBehaviours_.at(member.get()));
    }
    return actors;
}

// Builds state, tree, runner and view for one member without starting the tree; hired or not, each
// member gets an actor.
actors::spawning::ActorItem AreaStaffSpawner::CreateActor(const std::shared_ptr<StaffMemberBundle>& member) {
    auto state = stateFactory_->Create(ActorType::Staff, 1, skins_->GetStaffSkinRepository(staffType_));
    auto tree = treeFactory_->CreateBehaviourTree(member->Provider(), member->Modifier(), state, state, state);
    auto runner = treeModelFactory_->Create(state, std::move(tree));
    views_->CreateActorView(state, runner, animations_->GetResolver(staffType_));
    // Sets the position alone, not the waypoint, so the idle actor waits at the world entry until
    // Spawn places it properly.
    state->SetCurrentPosition(safeSpawnPoint_->Position());
    return {runner, state, state};
}

void AreaStaffSpawner::Spawn(const std::shared_ptr<StaffMemberBundle>& member, bool spawnAtStaffEntryPoint) {
    // Read on each call, so switching off during a walk-in holds back the remaining members while
    // the timer runs on, and leaves actors already started as they are.
    if (!isEnabled_) {
        return;
    }
    const auto& actor = staffMemberBehaviours_.at(member.get());
    actor.ActorStateModifier->SpawnAt(spawnAtStaffEntryPoint ? staffEntrySpawnPoint_ : safeSpawnPoint_);
    // A member hired again may still have a running tree from before; that one is restarted, an
    // idle one started.
    if (actor.BehaviourTreeModel->IsActive().Value()) {
        actor.BehaviourTreeModel->Restart();
    } else {
        actor.BehaviourTreeModel->Start();
    }
}

void AreaStaffSpawner::Initialize() {
    // Covers a game that begins when work is already open: the hired members appear at once, with
    // no walk-in.
    if (areaStaffProvider_->CanGoToWork().Value()) {
        for (const auto& member : members_) {
            if (member->Provider()->IsHired().Value()) {
                Spawn(member, true);
            }
        }
    }
    disposer_->Add(foundation::reactive::ReactiveStreamExtensions::IfSwitchedToTrue(areaStaffProvider_->CanGoToWork())
                       .Subscribe([this](const platform::rx::Pair<bool>&) { OnWorkDayStarted(); }));
    for (const auto& member : members_) {
        // Skip(1) drops the current value that a reactive property sends on subscribing; the loop
        // above has dealt with it, and without the skip hired members could be spawned twice.
        disposer_->Add(member->Provider()->IsHired().Skip(1).Subscribe([this, member](bool isHired) {
            if (!isHired) {
                return;
            }
            if (areaStaffProvider_->IsWorking().Value()) {
                Spawn(member, true);
            } else if (areaStaffProvider_->CanGoToWork().Value() && !bulkSpawnDisposer_->Get()) {
                Spawn(member, false);  // hired during the commute, after the walk-in
            }
        }));
    }
}

void AreaStaffSpawner::OnWorkDayStarted() {
    // A snapshot in member order, shared with the timer callback, which outlives this call.
    auto hired = std::make_shared<std::vector<std::shared_ptr<StaffMemberBundle>>>();
    for (const auto& member : members_) {
        if (member->Provider()->IsHired().Value()) {
            hired->push_back(member);
        }
    }
    if (hired->empty()) {
        return;
    }
    Spawn(hired->front(), false);
    // A single member needs no timer. Without this return the first tick would read index 1 of a
    // one-element list.
    if (hired->size() == 1) {
        bulkSpawnDisposer_->Clear();
        return;
    }
    // The front member has gone already, so the timer begins at index 1. With three hired, they
    // set off at 0, 0.6 and 1.2 s; the last tick raises the index to 3 and clears the timer.
    auto next = std::make_shared<std::size_t>(1);
    bulkSpawnDisposer_->Set(
        platform::rx::Interval(std::chrono::duration<double>(kBulkSpawnDelaySeconds), scheduler_)
            .Subscribe([this, hired, next](std::int64_t) {
                const auto member = (*hired)[(*next)++];
                // Checked again because the member may have been let go since the snapshot; its
                // tick is still used up, so those behind it keep their times.
                if (member->Provider()->IsHired().Value()) {
                    Spawn(member, false);
                }
                if (*next >= hired->size()) {
                    bulkSpawnDisposer_->Clear();
                }
            }));
}

}  // namespace corvalla::actors::staff::spawning
