/*
 * Checks the state model of one actor or group: its kind data and skins, its place, facing and
 * walking flag as observable properties, its one-off events and its stored next steps. Tests get
 * models from the shared context, call their methods and compare property values or the events
 * that subscribers collected. Properties can be read at any time, while an event reaches just
 * those subscribed before it is raised. Disposing the context's bag completes the streams.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/ActorTestContext.h"
#include "actors/state/ActorReactionExtensions.h"
#include "actors/waypoints/Waypoint.h"
#include "platform/core/Errors.h"

namespace corvalla::actors::state {
namespace {

using foundation::extensions::FacingDirection;

using platform::core::Vector3;
using waypoints::Interaction;

class ActorStateModelTest : public ::testing::Test {
protected:
    testing::ActorTestContext actors_;
    waypoints::Waypoint waypoint_{"w", {3, 4}};
};

// Skins from the context are named draw.person: the manager made first uses up draw 1, so the
// group of three holds "2.0" to "2.2", and one reroll moves it to draw 3. A model that drew more
// than once on creation would shift these numbers.
TEST_F(ActorStateModelTest, ReadsItsKindsDataRollsSkinsOnceAndStartsUnplaced) {
    auto manager = actors_.CreateState(ActorType::Manager, 1);
    auto group = actors_.CreateState(ActorType::Customer, 3);

    EXPECT_EQ(manager->Actor(), ActorType::Manager);
    EXPECT_FLOAT_EQ(manager->MoveSpeed(), 4.0f);
    EXPECT_FLOAT_EQ(manager->MaxWaitTimeSeconds(), 40.0f);
    EXPECT_EQ(group->EntityCount(), 3);
    EXPECT_EQ(group->Skins(), (std::vector<std::string>{"2.0", "2.1", "2.2"}));
    EXPECT_EQ(group->CurrentWaypoint().Value(), nullptr);
    EXPECT_EQ(group->CurrentPosition().Value(), Vector3{});
    EXPECT_EQ(group->FacingDirection().Value(), FacingDirection::Right);
    EXPECT_FALSE(group->IsInTransit().Value());
    ASSERT_NE(group->LookAheadTracker(), nullptr);
    EXPECT_NE(group->LookAheadTracker(), manager->LookAheadTracker());  // a tracker of its own

    group->RerollSkin();
    EXPECT_EQ(group->Skins(), (std::vector<std::string>{"3.0", "3.1", "3.2"}));
}

TEST_F(ActorStateModelTest, SpawnAtSetsTheWaypointBeforeThePosition) {
    auto state = actors_.CreateState();
    std::vector<Vector3> positionsSeenWithWaypoint;
    // The subscriber copies the position held at the moment the waypoint becomes non-null. The
    // null check passes over the empty value a property can deliver on subscription.
    state->CurrentWaypoint().Subscribe([&](waypoints::IWaypoint* waypoint) {
        if (waypoint != nullptr) {
            positionsSeenWithWaypoint.push_back(state->CurrentPosition().Value());
        }
    });

    state->SpawnAt(&waypoint_);

    // One entry, still the zero vector, proves that the waypoint is published first; with the
    // position set before it, the entry would be (3, 4, 0).
    EXPECT_EQ(positionsSeenWithWaypoint, std::vector<Vector3>{Vector3{}});
    EXPECT_EQ(state->CurrentPosition().Value(), (Vector3{3, 4, 0}));
    // A null waypoint is refused with an error, and the earlier waypoint stays current.
    EXPECT_THROW(state->SpawnAt(nullptr), platform::core::ArgumentNullError);
    EXPECT_EQ(state->CurrentWaypoint().Value(), &waypoint_);
}

TEST_F(ActorStateModelTest, ReactionsOfFailedSpotsAndRefusedKinds) {
    auto state = actors_.CreateState();
    std::vector<ActorReaction> reactions;
    state->OnReactionEvent().Subscribe([&](ActorReaction reaction) { reactions.push_back(reaction); });

    state->ReactToQuitQueue();
    // Each call adds one reaction, so quitting plus six kinds gives seven. None is published as
    // ActorReaction::None, not skipped, and both the toilet and the toilet queue end in
    // FailedToGetToilet.
    for (Interaction kind : {Interaction::None, Interaction::Table, Interaction::Toilet,
                             Interaction::WashBasin, Interaction::LobbyQueue, Interaction::ToiletQueue}) {
        state->ReactToFailedInteraction(kind);
    }

    EXPECT_EQ(reactions,
              (std::vector<ActorReaction>{ActorReaction::LostPatienceInQueue, ActorReaction::None,
                                          ActorReaction::FailedToGetTable, ActorReaction::FailedToGetToilet,
                                          ActorReaction::FailedToGetSink, ActorReaction::FailedToGetLobby,
                                          ActorReaction::FailedToGetToilet}));
    for (Interaction kind :
         {Interaction::FoodPickUp, Interaction::Cook, Interaction::WaitForShiftEnd, Interaction::Host,
          Interaction::Manage, Interaction::InstantCash, static_cast<Interaction>(42)}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The parameter name is checked as well as the type, so the error object has to be caught.
        // ADD_FAILURE covers a call that returns normally.
        try {
            state->ReactToFailedInteraction(kind);
            ADD_FAILURE() << "no error";
        } catch (const platform::core::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), "interaction");
        }
    }
    // Still seven: a refused kind throws without publishing a reaction.
    EXPECT_EQ(reactions.size(), 7u);
}

TEST_F(ActorStateModelTest, EventStreamsReachCurrentSubscribersOnlyAndEndWithTheBag) {
    auto state = actors_.CreateState();
    state->EarnCash(1.0);  // nobody listens yet: not replayed
    std::vector<std::string> events;
    int completed = 0;
    auto note = [&](std::string text) { events.push_back(std::move(text)); };
    // Shared by the six subscriptions below, so its count tells how many streams have completed.
    auto done = [&] { ++completed; };
    state->OnInteractionStarted().Subscribe([&](waypoints::IInteractionPoint*) { note("started"); }, done);
    state->OnInteractionEnded().Subscribe([&](platform::rx::Unit) { note("ended"); }, done);
    // The cast to int keeps the text short: 7.0 becomes "cash 7", where std::to_string of a double
    // would give "7.000000".
    state->OnCashEarned().Subscribe(
        [&](double amount) { note("cash " + std::to_string(static_cast<int>(amount))); }, done);
    state->OnTimedProgressStartedSeconds().Subscribe(
        [&](double seconds) { note("progress " + std::to_string(static_cast<int>(seconds))); }, done);
    state->OnTimedProgressCanceled().Subscribe([&](platform::rx::Unit) { note("canceled"); }, done);
    state->IsInTransit().Subscribe([](bool) {}, done);

    // A null point still raises the event, and the subscriber notes "started" without looking at
    // it.
    state->StartInteraction(nullptr);
    state->StartTimedProgressSeconds(5);
    state->CancelTimedProgress();
    state->EarnCash(7);
    state->EndInteraction();
    actors_.bag->Dispose();

    EXPECT_EQ(events, (std::vector<std::string>{"started", "progress 5", "canceled", "cash 7", "ended"}));
    // Five event streams and the IsInTransit property, each completed once by the bag.
    EXPECT_EQ(completed, 6);
}

TEST_F(ActorStateModelTest, ResetClearsWalkingAndTheFourItemsButKeepsWhereTheActorStands) {
    auto state = actors_.CreateState();
    state->SpawnAt(&waypoint_);
    state->SetFacingDirection(FacingDirection::Up);
    state->Reset();  // nothing stored: only the flag, already false
    EXPECT_FALSE(state->IsInTransit().Value());

    // One object plays both the table and the cash spot, so the same shared_ptr can fill three of
    // the stores.
    struct Spot : world::interactions::ITableInteractionProvider, world::interactions::IEarnCashInteraction {
        platform::rx::ReactiveProperty<world::interactions::TableInteractionState> state{
            world::interactions::TableInteractionState::Empty};
        waypoints::IWaypoint* Waypoint() const override { return nullptr; }
        bool IsAvailable() const override { return true; }
        int Capacity() const override { return 2; }
        void Occupy() override {}
        void Leave() override {}
        double DurationSeconds() const override { return 1; }
        double IncomeAmount() const override { return 1; }
        const platform::rx::IReadOnlyReactiveProperty<world::interactions::TableInteractionState>& State()
            const override {
            return state;
        }
        bool IsUnlocked() const override { return true; }
        void Order() override {}
        void Serve() override {}
        void RequestBill() override {}
        void Bill() override {}
        void SetDirty() override {}
        void Clean() override {}
    };
    auto table = std::make_shared<Spot>();
    state->SetIsInTransit(true);
    state->NextWaypoint().Store(&waypoint_);
    state->NextInteractionProvider().Store(table);
    state->TableInteractionProvider().Store(table);
    state->EarnCashInteraction().Store(table);

    state->Reset();

    EXPECT_FALSE(state->IsInTransit().Value());
    EXPECT_EQ(state->NextWaypoint().View(), nullptr);
    EXPECT_EQ(state->NextInteractionProvider().View(), nullptr);
    EXPECT_EQ(state->TableInteractionProvider().View(), nullptr);
    EXPECT_EQ(state->EarnCashInteraction().View(), nullptr);
    // The place set by SpawnAt and the facing set after it must survive the reset.
    EXPECT_EQ(state->CurrentWaypoint().Value(), &waypoint_);
    EXPECT_EQ(state->CurrentPosition().Value(), (Vector3{3, 4, 0}));
    EXPECT_EQ(state->FacingDirection().Value(), FacingDirection::Up);
    // Only the local pointer still owns the spot. A store that hid its view but kept a shared_ptr
    // would leave the count above 1 and the spot alive.
    EXPECT_EQ(table.use_count(), 1);
}

}  // namespace
}  // namespace corvalla::actors::state
