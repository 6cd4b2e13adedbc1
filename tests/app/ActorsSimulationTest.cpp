/*
 * Runs a restaurant with everything bought for three game days and checks in each frame that cash,
 * tables and actors agree with one another. BuyEverything fills the restaurant first, then the
 * loop advances one frame at a time and stops after the first frame that breaks a rule. Totals
 * such as days, guests and earnings are judged after the loop, so they also show that the days
 * were busy and not just free of errors. At the end the game quits and a second one opens the same
 * directory, which must show the same cash.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/customers/spawning/CustomerSpawner.h"
#include "actors/special/spawning/ManagerSpawner.h"
#include "actors/staff/spawning/AreaStaffSpawner.h"
#include "actors/state/IActorBlackboard.h"
#include "app/GameHarness.h"
#include "economy/cash/ICashModifier.h"
#include "economy/cash/ICashProvider.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "shell/services/scenes/SceneIndex.h"
#include "world/dining_room/DiningRoomModel.h"
#include "world/dining_room/ITablesUnlockModifier.h"
#include "world/dining_room/ITablesUnlockProvider.h"
#include "world/rooms/IRoomCollectionProvider.h"
#include "world/rooms/RoomModel.h"

namespace corvalla::app {
namespace {

using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;
using world::interactions::TableInteractionState;

// Scene indices that must be loaded before the game counts as being played.
const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// Every room and table bought and every staff slot hired.
void BuyEverything(platform::di::Context& scene) {
    scene.Resolve<economy::cash::ICashModifier>()->Add(1e9);
    const auto rooms = scene.Resolve<world::rooms::IRoomCollectionProvider>();
    for (const auto area : {world::AreaType::Bathroom, world::AreaType::Cleaning, world::AreaType::Kitchen,
                            world::AreaType::Lobby, world::AreaType::Power}) {
        // An area without a room model is passed over, and so is a room that is already open.
        if (const auto room = rooms->GetRoomModel(area); room && !room->IsUnlocked().Value()) {
            room->Unlock();
        }
    }
    const auto unlocks = scene.Resolve<world::dining_room::ITablesUnlockModifier>();
    const auto unlocked = scene.Resolve<world::dining_room::ITablesUnlockProvider>();
    for (const auto type : {world::dining_room::TableType::Small, world::dining_room::TableType::Big}) {
        // The limit of 20 ends the loop even if a table type never reports its maximum, so a
        // mistake there fails the test instead of hanging it.
        for (int i = 0; i < 20 && !unlocked->HasMaxTables(type); ++i) {
            unlocks->UnlockTable(type);
        }
    }
    for (const auto& [type, bundle] :
         scene.Resolve<economy::staff::IAreaStaffCollectionProvider>()->AreaStaffBundlesByStaffType()) {
        // TryHire does the work in the condition: it hires until it returns false, which leaves
        // the body empty.
        while (bundle->Modifier()->TryHire()) {
        }
    }
}

// An actor with the place and the scaled time at which it was last seen moving or inactive. The
// staff list uses only the actor; the other two fields matter in the map kept during the run.
struct Watched {
    actors::spawning::ActorItem actor;
    platform::core::Vector3 lastPosition{};
    double stillSince = 0;
};

// The first failure is the one to read: it ends the run early, so the checks after the loop, such
// as the number of days, may then fail as a consequence.
TEST(ActorsSimulationTest, ThreeGameDaysOfAFullyBoughtRestaurantKeepEveryInvariantInEveryFrame) {
    foundation::savegame::testing::TempDirectory directory;
    HarnessOptions options;
    options.directory = directory.Path();
    double cashAtQuit = 0;
    {
        GameHarness game(options);
        game.Start();
        ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
        const std::size_t errorsAtStart = game.log->errors.size();
        auto scene = game.SceneContext(SceneIndex::Game);
        BuyEverything(*scene);
        const auto cash = scene->Resolve<economy::cash::ICashProvider>();
        const auto clock = scene->Resolve<economy::game_time::IGameTimeProvider>();
        const auto tables = scene->Resolve<world::dining_room::DiningRoomModel>()->GetAllInteractions();
        const auto guests = scene->Resolve<actors::customers::spawning::CustomerSpawner>();
        std::vector<Watched> staff;
        for (const auto& spawner : scene->ResolveAll<actors::staff::spawning::IAreaStaffSpawnStrategy>()) {
            for (const auto& actor : std::dynamic_pointer_cast<actors::staff::spawning::AreaStaffSpawner>(spawner)->Actors()) {
                staff.push_back({actor});
            }
        }
        ASSERT_EQ(staff.size(), 12u) << "every staff slot of the four types";
        // Keyed by the address of the actor's state. Each entry also keeps a copy of the actor
        // item, so that address can't pass to another actor while the map exists.
        std::map<const void*, Watched> watched;

        const std::uint32_t startDay = clock->TotalDays().Value();
        game.engine->SetTimeScale(4.0f);  // a game day is 1440 s of scaled time
        int frames = 0;
        std::size_t mostGuests = 0;
        double totalEarned = 0;
        // Read after BuyEverything, so the cash given there does not count as earned.
        double lastCash = cash->Amount().Value();
        bool failed = false;
        const double start = game.scheduler->ScaledSeconds();
        // Three days are 4320 scaled seconds. At four times speed and 60 frames a second that
        // takes 4320 / 4 * 60 = 64,800 frames, so the cap of 200,000 is reached only if scaled
        // time hardly advances.
        while (game.scheduler->ScaledSeconds() - start < 3 * 1440.0 && frames < 200000 && !failed) {
            game.RunFrames(1);
            ++frames;
            const double now = game.scheduler->ScaledSeconds();
            const double amount = cash->Amount().Value();
            // The finite test is needed beside the sign test, because NaN < 0 is false and would
            // slip through. From here on a broken rule sets failed without leaving the frame, so
            // its other violations are reported too.
            if (!std::isfinite(amount) || amount < 0) {
                ADD_FAILURE() << "cash " << amount << " at frame " << frames;
                failed = true;
            }
            // Only rises are added up. Income and spending within the same frame show up as their
            // difference.
            if (amount > lastCash) {
                totalEarned += amount - lastCash;
            }
            lastCash = amount;
            for (const auto& table : tables) {
                const auto state = table->State().Value();
                // A table's state and its spot are kept separately and have to agree. Empty and
                // Dirty tables must have a free spot, and in the other states the spot must be
                // occupied.
                const bool held = state != TableInteractionState::Empty && state != TableInteractionState::Dirty;
                if (held != table->Waypoint()->InteractionPoint()->IsOccupied()) {
                    ADD_FAILURE() << "a table in state " << static_cast<int>(state) << " has its spot "
                                  << (held ? "free" : "taken") << " at frame " << frames;
                    failed = true;
                }
            }
            // Rebuilt in each frame because the guest pool grows during the run, whereas the staff
            // list is fixed.
            std::vector<actors::spawning::ActorItem> actors;
            for (const auto& item : guests->Pool()) {
                actors.push_back(item);
            }
            // The pool keeps groups that have left for later use, so its size tells how many guest
            // actors the run has needed and not how many are inside now.
            mostGuests = std::max(mostGuests, guests->Pool().size());
            for (const auto& member : staff) {
                actors.push_back(member.actor);
            }
            std::set<const void*> heldSpots;
            for (const auto& actor : actors) {
                auto& watch = watched[actor.ActorStateProvider.get()];
                watch.actor = actor;
                const auto position = actor.ActorStateProvider->CurrentPosition().Value();
                // Moving or being inactive restarts the timer. Staff at home between shifts are
                // therefore never reported, and only an active actor that stays on one spot for
                // over 1440 scaled seconds is.
                if (!actor.BehaviourTreeModel->IsActive().Value() || !(position == watch.lastPosition)) {
                    watch.stillSince = now;
                    watch.lastPosition = position;
                } else if (now - watch.stillSince > 1440.0) {
                    ADD_FAILURE() << "an actor of kind " << static_cast<int>(actor.ActorStateProvider->Actor())
                                  << " has stood still for a game day at frame " << frames;
                    failed = true;
                }
                const auto blackboard = std::dynamic_pointer_cast<actors::state::IActorBlackboard>(actor.ActorStateModifier);
                if (const auto spot = blackboard->NextInteractionProvider().View()) {
                    // insert reports false when the waypoint is already in the set. The set starts
                    // empty in each frame, so handing a spot from one actor to another over time
                    // is fine. Inactive actors are checked too, so one that left without giving up
                    // its spot collides with the next holder.
                    if (!heldSpots.insert(spot->Waypoint()).second) {
                        ADD_FAILURE() << "two actors hold one spot at frame " << frames;
                        failed = true;
                    }
                }
            }
        }
        EXPECT_GE(clock->TotalDays().Value(), startDay + 3) << "after " << frames << " frames";
        EXPECT_GT(mostGuests, 3u) << "the restaurant fills with guests";
        EXPECT_GT(totalEarned, 500.0);
        const std::vector<std::string> errors(game.log->errors.begin() + static_cast<std::ptrdiff_t>(errorsAtStart),
                                              game.log->errors.end());
        EXPECT_EQ(errors, std::vector<std::string>{});
        // Read directly before Quit with no frame in between, so no later payment can separate
        // this figure from the saved one.
        cashAtQuit = cash->Amount().Value();
        game.Quit();
    }
    GameHarness again(options);
    again.Start();
    ASSERT_TRUE(again.RunUntilLoaded(kPlaying));
    // Compared as soon as the second game has loaded, before the test runs further frames that
    // could earn or spend.
    EXPECT_DOUBLE_EQ(again.SceneContext(SceneIndex::Game)->Resolve<economy::cash::ICashProvider>()->Amount().Value(),
                     cashAtQuit);
}

}  // namespace
}  // namespace corvalla::app
