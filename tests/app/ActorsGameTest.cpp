/*
 * Plays whole guest visits and staff work days in a running game and checks what is paid, which
 * states the table and the lobby pass through, and where the actors end. ShippedRestaurant starts
 * the game and switches off automatic guests, so a test decides when a group comes, while
 * PaymentRecorder turns the cash amount into a list of payments. Tests assert that loading
 * succeeded, move time on with frames or clock skips, then read the actors' reactive properties.
 * An active behaviour tree stands for an actor that is visiting or working, and an ended one for
 * an actor that has left. Time is counted at 60 frames to the second throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/customers/spawning/CustomerSpawner.h"
#include "actors/customers/spawning/ICustomerSpawnStrategy.h"
#include "actors/special/spawning/InstantCashSpawner.h"
#include "actors/special/spawning/TutorialCustomerSpawner.h"
#include "actors/staff/spawning/AreaStaffSpawner.h"
#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "app/GameHarness.h"
#include "economy/cash/ICashModifier.h"
#include "economy/cash/ICashProvider.h"
#include "economy/game_time/IGameTimeModifier.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "world/dining_room/ITablesUnlockModifier.h"
#include "world/rooms/IRoomCollectionProvider.h"
#include "world/rooms/RoomModel.h"
#include "foundation/extensions/ITogglableFeature.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/di/Context.h"
#include "shell/services/scenes/SceneIndex.h"
#include "world/dining_room/DiningRoomModel.h"
#include "world/interactions/DefaultInteractionModel.h"
#include "world/lobby/LobbyInteractionResolver.h"
#include "world/restaurant/IRestaurantProvider.h"

namespace corvalla::app {
namespace {

using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;
using world::interactions::TableInteractionState;
using world::lobby::LobbyInteractionState;

// Scene indices that must be loaded before the game counts as being played.
const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// Keeps every payment the game credits, in order: each rise of the cash.
class PaymentRecorder {
public:
    // The baseline is set before subscribing. If the subscription delivers the current amount
    // straight away, that equals last_ and is not taken for a payment.
    explicit PaymentRecorder(const std::shared_ptr<economy::cash::ICashProvider>& cash) : last_(cash->Amount().Value()) {
        // The callback captures this, so the recorder has to stay at one address for as long as it
        // is subscribed. ShippedRestaurant holds it through a unique_ptr for that reason.
        subscription_ = cash->Amount().Subscribe([this](double amount) {
            if (amount > last_) {
                payments.push_back(amount - last_);
            }
            last_ = amount;
        });
    }
    // Ends the callback before the members it writes to are destroyed.
    ~PaymentRecorder() { subscription_->Dispose(); }

    std::vector<double> payments;

private:
    double last_;
    platform::rx::DisposablePtr subscription_;
};

// A new game on the shipped restaurant, its payments recorded, the guests' spawn ticks off.
class ShippedRestaurant {
public:
    ShippedRestaurant() {
        options.directory = directory.Path();
        game = std::make_unique<GameHarness>(options);
        game->Start();
        loaded = game->RunUntilLoaded(kPlaying);
        // A constructor can't report a failed load by itself, so it stops here and leaves scene,
        // cash, strategy and spawner null. A test has to assert loaded before it uses them.
        if (!loaded) {
            return;
        }
        scene = game->SceneContext(SceneIndex::Game);
        cash = std::make_unique<PaymentRecorder>(scene->Resolve<economy::cash::ICashProvider>());
        strategy = scene->Resolve<actors::customers::spawning::ICustomerSpawnStrategy>();
        // From here on guests come only through the debug interface of the same strategy, which
        // still spawns while the feature is off. Without this, random groups would mix their
        // payments and table states into the ones a test counts.
        std::dynamic_pointer_cast<foundation::extensions::ITogglableFeature>(strategy)->SetIsEnabled(false);
        spawner = scene->Resolve<actors::customers::spawning::CustomerSpawner>();
        errorsAtStart = game->log->errors.size();  // a new game logs the savegame it did not find
    }

    // What the game logged at Error since it started playing.
    std::vector<std::string> NewErrors() const {
        return {game->log->errors.begin() + static_cast<std::ptrdiff_t>(errorsAtStart), game->log->errors.end()};
    }

    // Runs frames until the predicate holds; false after maxSeconds of game frames.
    template <class F>
    bool RunUntil(F done, double maxSeconds) {
        const int frames = static_cast<int>(maxSeconds * 60);
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            game->RunFrames(1);
        }
        return done();
    }

    // Sum of the recorded rises, not the change in cash: money spent in between does not lower it.
    double Paid() const {
        double sum = 0;
        for (double p : cash->payments) {
            sum += p;
        }
        return sum;
    }

    foundation::savegame::testing::TempDirectory directory;
    HarnessOptions options;
    std::unique_ptr<GameHarness> game;
    bool loaded = false;
    std::shared_ptr<platform::di::Context> scene;
    std::unique_ptr<PaymentRecorder> cash;
    std::shared_ptr<actors::customers::spawning::ICustomerSpawnStrategy> strategy;
    std::shared_ptr<actors::customers::spawning::CustomerSpawner> spawner;
    std::size_t errorsAtStart = 0;
};

// Follows a property and appends each value that differs from the one before, so a repeated
// notification does not lengthen the list. The callback shares ownership of the vector and goes on
// filling it. The returned vector is only a copy of what was recorded by the time of the call, so
// callers read the one they passed in.
template <class T>
std::vector<T> Record(const platform::rx::IReadOnlyReactiveProperty<T>& property,
                      std::vector<platform::rx::DisposablePtr>& subscriptions, std::shared_ptr<std::vector<T>> into) {
    subscriptions.push_back(property.Subscribe([into](T value) {
        if (into->empty() || into->back() != value) {
            into->push_back(value);
        }
    }));
    return *into;
}

// Follows one group of two from spawn to exit and checks money and states side by side. Afterwards
// it spawns a second small group to show that the pooled actor is used again.
TEST(ActorsGameTest, ASmallGroupsWholeVisitPaysInOrderAndWalksTheTableThroughItsStates) {
    ShippedRestaurant restaurant;
    ASSERT_TRUE(restaurant.loaded);
    // Let the new game's staff reach their posts.
    restaurant.game->RunFrames(60 * 20);
    // Twenty seconds without guests must earn nothing. The payment indices below rely on this,
    // since index 0 has to belong to the spawned group.
    ASSERT_TRUE(restaurant.cash->payments.empty());

    const auto tables = restaurant.scene->Resolve<world::dining_room::DiningRoomModel>()->GetAllInteractions();
    const auto lobbySpots = restaurant.scene->Resolve<world::lobby::LobbyInteractionResolver>()->Spots();
    std::vector<platform::rx::DisposablePtr> subscriptions;
    std::vector<std::shared_ptr<std::vector<TableInteractionState>>> tableStates;
    for (const auto& table : tables) {
        tableStates.push_back(std::make_shared<std::vector<TableInteractionState>>());
        // Recording begins before the spawn. The lists expected below start with Empty, so they
        // count on the subscription delivering the current state at once.
        Record(table->State(), subscriptions, tableStates.back());
    }
    auto lobbyStates = std::make_shared<std::vector<LobbyInteractionState>>();
    Record(lobbySpots.front()->State(), subscriptions, lobbyStates);

    std::dynamic_pointer_cast<actors::customers::spawning::IDebugCustomerSpawnStrategy>(restaurant.strategy)
        ->Spawn(world::dining_room::TableType::Small);
    ASSERT_EQ(restaurant.spawner->Pool().size(), 1u);
    // A copy of the pool's item, so it stays usable when the pool changes later.
    const auto group = restaurant.spawner->Pool().front();
    EXPECT_EQ(group.ActorStateProvider->EntityCount(), 2);
    const auto firstSkins = group.ActorStateProvider->Skins();
    // The tree turns inactive when the visit is over, so payments and states are complete from
    // here on.
    ASSERT_TRUE(restaurant.RunUntil([&] { return !group.BehaviourTreeModel->IsActive().Value(); }, 300));

    ASSERT_EQ(restaurant.cash->payments.size(), 6u) << "lobby, four meal chunks, the kitchen";
    EXPECT_DOUBLE_EQ(restaurant.cash->payments.front(), 3.0) << "the lobby's income at the table claim";
    const double chunk = restaurant.cash->payments[1];
    EXPECT_GT(chunk, 0.0);
    // Indices 1 to 4 are the meal chunks, and index 5 is the last payment. With 3 from the lobby
    // and 19 in total, the four equal chunks and the kitchen's payment have to add up to 16.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_DOUBLE_EQ(restaurant.cash->payments[i], chunk) << "chunk " << i;
    }
    EXPECT_DOUBLE_EQ(restaurant.Paid(), 19.0);

    int tablesUsed = 0;
    for (const auto& states : tableStates) {
        // A table nobody used holds just its initial Empty. A longer list means the group sat
        // there, and then the whole cycle must match, back to Empty so that the next group can
        // take the table.
        if (states->size() > 1) {
            ++tablesUsed;
            EXPECT_EQ(*states, (std::vector<TableInteractionState>{
                                   TableInteractionState::Empty, TableInteractionState::Occupied,
                                   TableInteractionState::WaitingForMeal, TableInteractionState::Served,
                                   TableInteractionState::WaitingForBill, TableInteractionState::Billed,
                                   TableInteractionState::Empty}));
        }
    }
    EXPECT_EQ(tablesUsed, 1);
    EXPECT_EQ(*lobbyStates, (std::vector<LobbyInteractionState>{
                                LobbyInteractionState::Empty, LobbyInteractionState::Reserved,
                                LobbyInteractionState::Queued, LobbyInteractionState::InProgress,
                                LobbyInteractionState::Completed, LobbyInteractionState::Empty}));

    // It ends at the world entry, and the next group of its size is the same actor, new skins.
    const auto* entry = group.ActorStateProvider->CurrentWaypoint().Value();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->WorldLocation(), nullptr);
    EXPECT_EQ(entry->WorldLocation()->Location(), actors::waypoints::WorldLocation::WorldEntry);
    // Even one whose last tree ended elsewhere starts at the world entry.
    auto* elsewhere = tables.front()->Waypoint();
    // Moves the finished actor to a table's waypoint, so that the next spawn has to bring it back.
    // Had it been left at the entry, the position checks below would pass even if spawning did not
    // move the actor.
    group.ActorStateModifier->SpawnAt(elsewhere);
    std::dynamic_pointer_cast<actors::customers::spawning::IDebugCustomerSpawnStrategy>(restaurant.strategy)
        ->Spawn(world::dining_room::TableType::Small);
    // Still one item: the finished actor was taken again instead of a second one being made.
    EXPECT_EQ(restaurant.spawner->Pool().size(), 1u);
    EXPECT_EQ(group.ActorStateProvider->CurrentWaypoint().Value(), entry);
    EXPECT_FLOAT_EQ(group.ActorStateProvider->CurrentPosition().Value().x, entry->Position().x);
    EXPECT_TRUE(group.BehaviourTreeModel->IsActive().Value());
    EXPECT_NE(group.ActorStateProvider->Skins(), firstSkins);
    EXPECT_EQ(restaurant.NewErrors(), std::vector<std::string>{});
}

// Brings one small group at once through the debug interface, with automatic spawning still off.
void SpawnSmallGroup(ShippedRestaurant& restaurant) {
    std::dynamic_pointer_cast<actors::customers::spawning::IDebugCustomerSpawnStrategy>(restaurant.strategy)
        ->Spawn(world::dining_room::TableType::Small);
}

// Sets the clock to a minute of the day. 1381 is 23:01, which the tests use as a time after
// closing, and 329 is 05:29, just before the staff's commute.
void SkipTo(ShippedRestaurant& restaurant, double minute) {
    restaurant.scene->Resolve<economy::game_time::IGameTimeModifier>()->SkipToTime(
        platform::time::TimeSpan::FromMinutes(minute));
}

// Catches the visit in the middle of the meal, moves the clock past closing, and checks that the
// group gives up its table and leaves without another payment.
TEST(ActorsGameTest, ClosingTimeEndsAVisitThatIsEating_TheTableIsFreedAndTheBillIsNotPaid) {
    ShippedRestaurant restaurant;
    ASSERT_TRUE(restaurant.loaded);
    restaurant.game->RunFrames(60 * 20);
    SpawnSmallGroup(restaurant);
    const auto group = restaurant.spawner->Pool().front();
    const auto tables = restaurant.scene->Resolve<world::dining_room::DiningRoomModel>()->GetAllInteractions();
    std::shared_ptr<world::interactions::ITableInteractionProvider> table;
    // Keeps the table as well as the fact that one is served, because the checks after closing
    // look at that same table. With a single group in the restaurant no other table can match.
    ASSERT_TRUE(restaurant.RunUntil(
        [&] {
            for (const auto& t : tables) {
                if (t->State().Value() == TableInteractionState::Served) {
                    table = t;
                }
            }
            return table != nullptr;
        },
        120));
    int cancelled = 0;
    // Subscribed only after the meal is served, so cancellations earlier in the visit are not
    // counted.
    const auto subscription =
        group.ActorStateProvider->OnTimedProgressCanceled().Subscribe([&](const platform::rx::Unit&) { ++cancelled; });
    restaurant.game->RunFrames(30);  // eating
    // Taken just before the skip, so whatever was paid up to then, such as the lobby's income,
    // stays out of the comparison after closing.
    const double paidBeforeClosing = restaurant.Paid();

    SkipTo(restaurant, 1381);
    // One frame is enough for closing to take effect: the checks below expect the progress
    // cancelled and the table freed already, well before the group has walked out.
    restaurant.game->RunFrames(1);
    EXPECT_FALSE(restaurant.scene->Resolve<world::restaurant::IRestaurantProvider>()->IsOpen().Value());
    EXPECT_EQ(cancelled, 1) << "the eating progress is cancelled";
    EXPECT_NE(table->State().Value(), TableInteractionState::Served);
    EXPECT_FALSE(table->Waypoint()->InteractionPoint()->IsOccupied()) << "the table is freed";
    ASSERT_TRUE(restaurant.RunUntil([&] { return !group.BehaviourTreeModel->IsActive().Value(); }, 120));
    EXPECT_DOUBLE_EQ(restaurant.Paid(), paidBeforeClosing) << "no bill after closing";
    EXPECT_EQ(group.ActorStateProvider->CurrentWaypoint().Value()->WorldLocation()->Location(),
              actors::waypoints::WorldLocation::WorldEntry);
    subscription->Dispose();
}

// Follows three of the four waiters through a shift's end and the next walk-in, timing the walk-in
// by the frame in which each tree turns active. The fourth slot stays unhired as the
// counterexample.
TEST(ActorsGameTest, AtTheWorkDaysStartHiredWaitersWalkInOneEveryPointSixSecondsAndAllWalkOutAtItsEnd) {
    ShippedRestaurant restaurant;
    ASSERT_TRUE(restaurant.loaded);
    // Enough cash for the hires below, which are asserted to succeed.
    restaurant.scene->Resolve<economy::cash::ICashModifier>()->Add(10000);
    const auto staff =
        restaurant.scene->Resolve<economy::staff::IAreaStaffCollectionProvider>()->AreaStaffBundlesByStaffType();
    ASSERT_TRUE(staff.at(economy::staff::StaffType::Waiter)->Modifier()->TryHire());
    ASSERT_TRUE(staff.at(economy::staff::StaffType::Waiter)->Modifier()->TryHire());
    std::shared_ptr<actors::staff::spawning::AreaStaffSpawner> waiters;
    for (const auto& spawner : restaurant.scene->ResolveAll<actors::staff::spawning::IAreaStaffSpawnStrategy>()) {
        if (spawner->StaffType() == economy::staff::StaffType::Waiter) {
            waiters = std::dynamic_pointer_cast<actors::staff::spawning::AreaStaffSpawner>(spawner);
        }
    }
    ASSERT_NE(waiters, nullptr);
    const auto actors = waiters->Actors();
    // The spawner has one actor for each slot, hired or not. One waiter works from the start and
    // two are hired, so indices 0 to 2 are employed and index 3 is not.
    ASSERT_EQ(actors.size(), 4u);
    restaurant.game->RunFrames(60);
    EXPECT_TRUE(actors[0].BehaviourTreeModel->IsActive().Value()) << "at work since the game started";
    EXPECT_TRUE(actors[1].BehaviourTreeModel->IsActive().Value()) << "hired during the shift: comes at once";
    EXPECT_TRUE(actors[2].BehaviourTreeModel->IsActive().Value());
    EXPECT_FALSE(actors[3].BehaviourTreeModel->IsActive().Value()) << "not hired";

    // The shift's end: everyone walks out to the world entry and the trees end there.
    SkipTo(restaurant, 1381);
    ASSERT_TRUE(restaurant.RunUntil(
        [&] {
            return !actors[0].BehaviourTreeModel->IsActive().Value() &&
                   !actors[1].BehaviourTreeModel->IsActive().Value() &&
                   !actors[2].BehaviourTreeModel->IsActive().Value();
        },
        120));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(actors[i].ActorStateProvider->CurrentWaypoint().Value()->WorldLocation()->Location(),
                  actors::waypoints::WorldLocation::WorldEntry)
            << "waiter " << i;
    }

    // The next commute: the first comes at once, the others 0.6 s apart.
    SkipTo(restaurant, 329);
    restaurant.game->RunFrames(1);
    // At 05:29 nobody has set off yet. This makes sure that the first walk-in happens inside the
    // loop below, where it can be timed.
    ASSERT_FALSE(actors[0].BehaviourTreeModel->IsActive().Value());
    int frame = 0;
    // A value of -1 means not seen yet. Each waiter's first active frame is kept, and the loop
    // gives up after 600 frames, or 10 seconds. A waiter who never came would still be at -1 and
    // fail the assertions that follow.
    std::vector<int> walkedIn(3, -1);
    while (frame < 600 && (walkedIn[0] < 0 || walkedIn[1] < 0 || walkedIn[2] < 0)) {
        restaurant.game->RunFrames(1);
        ++frame;
        for (int i = 0; i < 3; ++i) {
            if (walkedIn[i] < 0 && actors[i].BehaviourTreeModel->IsActive().Value()) {
                walkedIn[i] = frame;
            }
        }
    }
    ASSERT_GE(walkedIn[0], 0);
    ASSERT_GE(walkedIn[1], 0);
    ASSERT_GE(walkedIn[2], 0);
    // 0.6 s at 60 frames a second is 36 frames, and the third waiter comes after twice that, 72.
    // One frame of tolerance covers a delay that runs out between two frames.
    EXPECT_NEAR(walkedIn[1] - walkedIn[0], 36, 1);
    EXPECT_NEAR(walkedIn[2] - walkedIn[0], 72, 1);
    EXPECT_FALSE(actors[3].BehaviourTreeModel->IsActive().Value());
    EXPECT_EQ(restaurant.NewErrors(), std::vector<std::string>{});
}

// Finds the spawner that serves a staff type, or gives null when there is none. The tests call
// Actors() on the result directly, so pass a type that has an area spawner.
std::shared_ptr<actors::staff::spawning::AreaStaffSpawner> SpawnerOf(ShippedRestaurant& restaurant,
                                                                     economy::staff::StaffType type) {
    for (const auto& spawner : restaurant.scene->ResolveAll<actors::staff::spawning::IAreaStaffSpawnStrategy>()) {
        if (spawner->StaffType() == type) {
            return std::dynamic_pointer_cast<actors::staff::spawning::AreaStaffSpawner>(spawner);
        }
    }
    return nullptr;
}

// Changes the number of chefs while the staggered walk-in is still running. Firing takes the last
// one hired, so with all three slots filled both the firing and the rehiring concern index 2.
TEST(ActorsGameTest, AMemberLetGoBeforeItsWalkInTurnStaysHome_OneHiredDuringTheCommuteAfterTheWalkInComesFromTheEntry) {
    ShippedRestaurant restaurant;
    ASSERT_TRUE(restaurant.loaded);
    restaurant.scene->Resolve<economy::cash::ICashModifier>()->Add(10000);
    const auto chefs =
        restaurant.scene->Resolve<economy::staff::IAreaStaffCollectionProvider>()->AreaStaffBundlesByStaffType().at(
            economy::staff::StaffType::Chef);
    ASSERT_TRUE(chefs->Modifier()->TryHire());
    ASSERT_TRUE(chefs->Modifier()->TryHire());
    const auto actors = SpawnerOf(restaurant, economy::staff::StaffType::Chef)->Actors();
    ASSERT_EQ(actors.size(), 3u);

    // The shift's end sends everyone home; the next commute begins.
    SkipTo(restaurant, 1381);
    // Waits until the last chef has left. A tree still active from the old shift would be mistaken
    // for a walk-in after the skip.
    ASSERT_TRUE(restaurant.RunUntil(
        [&] {
            for (const auto& actor : actors) {
                if (actor.BehaviourTreeModel->IsActive().Value()) {
                    return false;
                }
            }
            return true;
        },
        120));
    SkipTo(restaurant, 329);
    ASSERT_TRUE(restaurant.RunUntil([&] { return actors[0].BehaviourTreeModel->IsActive().Value(); }, 5));
    // Forty frames lie between the second chef's turn at 36 and the third's at 72, so the firing
    // below hits exactly the one who is still waiting.
    restaurant.game->RunFrames(40);  // the second comes 0.6 s after the first
    EXPECT_TRUE(actors[1].BehaviourTreeModel->IsActive().Value());
    ASSERT_TRUE(chefs->Modifier()->TryFire());  // the third, before its turn
    // Now about 100 frames after the first chef, well past the third one's turn at 72. An inactive
    // tree therefore means the turn was dropped and not just still to come.
    restaurant.game->RunFrames(60);
    EXPECT_FALSE(actors[2].BehaviourTreeModel->IsActive().Value()) << "let go before its turn";

    // Hired again during the commute, after the walk-in: it walks in from the world entry.
    ASSERT_TRUE(chefs->Modifier()->TryHire());
    // Checked before any frame runs: hiring after the walk-in starts the tree within the call
    // itself.
    EXPECT_TRUE(actors[2].BehaviourTreeModel->IsActive().Value());
    restaurant.game->RunFrames(1);
    EXPECT_EQ(actors[2].ActorStateProvider->CurrentWaypoint().Value()->WorldLocation()->Location(),
              actors::waypoints::WorldLocation::WorldEntry);

    // Let go at work: it walks out and its tree ends at the world entry.
    ASSERT_TRUE(restaurant.RunUntil([&] { return actors[2].ActorStateProvider->IsInTransit().Value(); }, 10));
    ASSERT_TRUE(chefs->Modifier()->TryFire());
    ASSERT_TRUE(restaurant.RunUntil([&] { return !actors[2].BehaviourTreeModel->IsActive().Value(); }, 60));
    EXPECT_EQ(actors[2].ActorStateProvider->CurrentWaypoint().Value()->WorldLocation()->Location(),
              actors::waypoints::WorldLocation::WorldEntry);
    EXPECT_EQ(restaurant.NewErrors(), std::vector<std::string>{});
}

// A chef who finds no stove must not be left standing in the restaurant: the tree has to go on to
// the exit even though its work step failed.
TEST(ActorsGameTest, AStaffMemberWhoseWorkFailsStillWalksOutToTheWorldEntry) {
    ShippedRestaurant restaurant;
    ASSERT_TRUE(restaurant.loaded);
    // The stoves have to be taken before the hire, because a chef hired during the shift starts at
    // once.
    restaurant.scene->Resolve<economy::cash::ICashModifier>()->Add(10000);
    // Every stove taken: a newly hired chef finds none.
    for (auto* stove : restaurant.scene->Resolve<actors::waypoints::IWaypointSelectionProvider>()->GetAll(
             actors::waypoints::Interaction::Cook)) {
        stove->InteractionPoint()->SetIsOccupied(true);
    }
    const auto chefs =
        restaurant.scene->Resolve<economy::staff::IAreaStaffCollectionProvider>()->AreaStaffBundlesByStaffType().at(
            economy::staff::StaffType::Chef);
    ASSERT_TRUE(chefs->Modifier()->TryHire());
    // Index 0 is the chef a new game already has, so the first hire gets index 1.
    const auto hired = SpawnerOf(restaurant, economy::staff::StaffType::Chef)->Actors().at(1);
    EXPECT_TRUE(hired.BehaviourTreeModel->IsActive().Value());
    ASSERT_TRUE(restaurant.RunUntil([&] { return !hired.BehaviourTreeModel->IsActive().Value(); }, 60));
    EXPECT_EQ(hired.ActorStateProvider->CurrentWaypoint().Value()->WorldLocation()->Location(),
              actors::waypoints::WorldLocation::WorldEntry);
    // Exactly one error: the failure is reported, and not again in every frame.
    EXPECT_EQ(restaurant.NewErrors().size(), 1u) << "the missing stove is logged";
}

// Checks the tutorial's own group, which comes from a separate spawner, and that spawner's rule of
// having one group at a time.
TEST(ActorsGameTest, TheTutorialGroupWithEveryTutorialDoneVisitsTableAndRestroomAndLeaves) {
    ShippedRestaurant restaurant;
    ASSERT_TRUE(restaurant.loaded);
    // The restroom's fee is one of the payments expected below, so the room has to be open before
    // the group arrives.
    restaurant.scene->Resolve<world::rooms::IRoomCollectionProvider>()->GetRoomModel(world::AreaType::Bathroom)->Unlock();
    restaurant.game->RunFrames(60 * 20);
    const auto spawner = restaurant.scene->Resolve<actors::special::spawning::TutorialCustomerSpawner>();
    // There is no model until the first Spawn. The second call further down must leave the same
    // object in place.
    EXPECT_EQ(spawner->GetActorStateModel(), nullptr);
    spawner->Spawn();
    const auto group = spawner->GetActorStateModel();
    ASSERT_NE(group, nullptr);
    spawner->Spawn();
    EXPECT_EQ(spawner->GetActorStateModel(), group) << "a second Spawn does nothing";
    ASSERT_TRUE(restaurant.RunUntil(
        [&] {
            // Being at the world entry counts only once seven payments are in, so a group standing
            // there earlier does not end the wait. The waypoint and its world location are tested
            // for null first, since a waypoint need not be a world location.
            const auto* waypoint = group->CurrentWaypoint().Value();
            return restaurant.cash->payments.size() >= 7 && waypoint && waypoint->WorldLocation() &&
                   waypoint->WorldLocation()->Location() == actors::waypoints::WorldLocation::WorldEntry;
        },
        300));
    // The wait accepts seven or more, so this is the check that rules out an extra payment. An
    // ordinary small group makes six, and the restroom adds the seventh.
    EXPECT_EQ(restaurant.cash->payments.size(), 7u) << "lobby, four chunks, the bill and the restroom fee";
    EXPECT_EQ(restaurant.NewErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace corvalla::app
