/*
 * Provides small replacements for the services that action nodes depend on, with fixed or scripted
 * answers and public fields for tests to read. Spots and tables keep occupancy in the waypoint's
 * interaction point and not in themselves, so a node and a test looking at the same waypoint see
 * the same claim. Tables publish their state through a reactive property, and queues hand them on
 * in arrival order. Nothing here waits: durations are only numbers that a node passes to its
 * scheduler.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/pathfinding/IPathfindingAlgorithm.h"
#include "actors/waypoints/WaypointGraph.h"
#include "foundation/logging/ILogger.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "shell/services/random/IRandomNumberService.h"
#include "world/cleaning_room/ICleaningRoomProvider.h"
#include "world/dining_room/ICleaningQueueProvider.h"
#include "world/dining_room/IKitchenQueueProvider.h"
#include "world/dining_room/IWaiterQueueProvider.h"
#include "world/interactions/IEarnCashInteraction.h"
#include "world/interactions/ITableInteractionProvider.h"
#include "world/kitchen/IKitchenProvider.h"

namespace corvalla::actors::nodes::testing {

class RecordingLogger final : public foundation::logging::ILogger {
public:
    void Log(foundation::logging::LogLevel level, std::string_view message, std::exception_ptr,
             std::string_view) override {
        // Relies on LogLevel being ordered by severity: Error and whatever ranks above it is kept,
        // the rest is dropped.
        if (level >= foundation::logging::LogLevel::Error) {
            // Stored as a string of its own, because the view may point to text that ends with the
            // call.
            errors.emplace_back(message);
        }
    }
    bool LogEnabled(foundation::logging::LogLevel) const override { return true; }
    void SetLogLevel(foundation::logging::LogLevel) override {}
    std::vector<std::string> errors;
};

// Gives the scripted draw for every range.
class FixedRandom final : public shell::services::random::IRandomNumberService {
public:
    // Does not use draw. The lower bound lies inside any range that is not empty, while a scripted
    // draw might not.
    int Range(int minInclusive, int) override { return minInclusive; }
    // The bounds are not checked, so a test has to choose a draw that fits the range its node asks
    // for.
    float Range(float, float) override { return draw; }
    double Range(double, double) override { return draw; }
    float draw = 0.0f;
};

class NoPath final : public pathfinding::IPathfindingAlgorithm {
public:
    bool TryFindPath(waypoints::IWaypoint*, waypoints::IWaypoint*, pathfinding::PathPtr& path) override {
        // Cleared as well as returning false, so that a path left in the caller's variable from an
        // earlier search cannot pass for a result.
        path = nullptr;
        return false;
    }
};

// A plain spot over a waypoint that counts its claims and releases.
class CountingSpot : public virtual world::interactions::IInteractionProvider {
public:
    // The waypoint is not owned. It must outlive the spot and have its interaction point set
    // before any availability, capacity or claim call, since these dereference it unchecked.
    explicit CountingSpot(waypoints::IWaypoint* waypoint) : waypoint_(waypoint) {}
    waypoints::IWaypoint* Waypoint() const override { return waypoint_; }
    // Read from the waypoint on each call, so two spots over one waypoint see each other's claims.
    bool IsAvailable() const override { return !waypoint_->InteractionPoint()->IsOccupied(); }
    int Capacity() const override { return waypoint_->InteractionPoint()->SlotAmount(); }
    void Occupy() override {
        ++occupies;
        waypoint_->InteractionPoint()->SetIsOccupied(true);
    }
    // Counts each call, even on a spot that is already free. Occupancy is a flag and would hide a
    // double release; the counter shows it.
    void Leave() override {
        ++leaves;
        waypoint_->InteractionPoint()->SetIsOccupied(false);
    }
    int occupies = 0;
    int leaves = 0;

private:
    waypoints::IWaypoint* waypoint_;
};

// A table whose machine follows every request.
class FakeTable final : public CountingSpot,
                        public world::interactions::ITableInteractionProvider,
                        public world::interactions::IEarnCashInteraction {
public:
    using State_ = world::interactions::TableInteractionState;
    explicit FakeTable(waypoints::IWaypoint* waypoint) : CountingSpot(waypoint) {}

    // This and the next four overrides forward to CountingSpot, so that a call through any base
    // that declares them reaches the same waypoint and counters.
    waypoints::IWaypoint* Waypoint() const override { return CountingSpot::Waypoint(); }
    bool IsAvailable() const override { return CountingSpot::IsAvailable(); }
    int Capacity() const override { return CountingSpot::Capacity(); }
    void Occupy() override { CountingSpot::Occupy(); }
    // Leaving resets the table to Empty from whatever state it was in, for example from
    // WaitingForMeal when a group gives up.
    void Leave() override {
        CountingSpot::Leave();
        state.SetValue(State_::Empty);
    }
    const platform::rx::IReadOnlyReactiveProperty<State_>& State() const override { return state; }
    bool IsUnlocked() const override { return true; }
    // The requests from here on set their target state without looking at the current one, so a
    // test can go from Empty straight to Dirty.
    void Order() override { state.SetValue(State_::WaitingForMeal); }
    void Serve() override { state.SetValue(State_::Served); }
    void RequestBill() override { state.SetValue(State_::WaitingForBill); }
    void Bill() override { state.SetValue(State_::Billed); }
    void SetDirty() override { state.SetValue(State_::Dirty); }
    void Clean() override {
        state.SetValue(State_::Cleaning);
        // Sets the flag directly and not through Occupy, so cleaning claims the spot without
        // raising occupies.
        Waypoint()->InteractionPoint()->SetIsOccupied(true);
    }
    double DurationSeconds() const override { return 5.0; }
    double IncomeAmount() const override { return 12.0; }

    platform::rx::ReactiveProperty<State_> state{State_::Empty};
};

// One class fills all three queue roles, and each override serves every base that declares it. A
// test can therefore use the same type for kitchen, waiters and cleaning, with a separate object
// for each.
class FakeQueue final : public world::dining_room::IKitchenQueueProvider,
                        public world::dining_room::IWaiterQueueProvider,
                        public world::dining_room::ICleaningQueueProvider {
public:
    platform::rx::Observable<platform::rx::Unit> OnTableQueued() const override { return queued_.AsObservable(); }
    void Enqueue(std::shared_ptr<world::interactions::ITableInteractionProvider> table) override {
        // Stored before the signal goes out, so a subscriber that dequeues at once finds the
        // table. Duplicates are kept, which lets a test notice a table queued twice.
        tables.push_back(std::move(table));
        queued_.OnNext({});
    }
    bool TryDequeue(std::shared_ptr<world::interactions::ITableInteractionProvider>& table) override {
        if (tables.empty()) {
            table = nullptr;
            return false;
        }
        // Copied out before the erase, which destroys the front slot and its share of ownership.
        table = tables.front();
        tables.erase(tables.begin());
        return true;
    }
    void Clear() override { tables.clear(); }
    std::vector<std::shared_ptr<world::interactions::ITableInteractionProvider>> tables;

private:
    platform::rx::Subject<platform::rx::Unit> queued_;
};

class FakeKitchen final : public world::kitchen::IKitchenProvider {
public:
    double BaseIncomeAmount() const override { return 8; }
    // Tests that cook advance their scheduler by these same 8 seconds, so a change here has to be
    // made there too.
    double DurationSeconds() const override { return 8.0; }
    const platform::rx::IReadOnlyReactiveProperty<double>& IncomeAmount() const override { return income; }
    platform::rx::ReactiveProperty<double> income{8.0};
};

class FakeCleaningRoom final : public world::cleaning_room::ICleaningRoomProvider {
public:
    const platform::rx::IReadOnlyReactiveProperty<double>& DurationSeconds() const override { return duration; }
    // Has to be a member, because the getter returns a reference to the property and not a plain
    // number.
    platform::rx::ReactiveProperty<double> duration{3.0};
};

}  // namespace corvalla::actors::nodes::testing
