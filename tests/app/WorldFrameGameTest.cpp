/*
 * Runs the whole game headless through GameHarness and checks the world by the records its
 * renderer keeps of a drawn frame. The fixture starts a game in its own temporary directory and
 * waits for the playing scenes; the tests then advance frames, call Frame() to draw, and compare
 * names, positions and alphas with the models resolved from the game scene's context. Simulation
 * and drawing are separate steps: RunFrames moves the world on, and the records change only with
 * the next draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "actors/behaviour/IBehaviourTreeModel.h"
#include "actors/customers/spawning/CustomerSpawner.h"
#include "actors/special/spawning/ManagerSpawner.h"
#include "actors/staff/spawning/AreaStaffSpawner.h"
#include "actors/state/IActorStateProvider.h"
#include "economy/game_time/IGameTimeModifier.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "shell/services/scenes/SceneIndex.h"

namespace corvalla::app {
namespace {

using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;

const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// The actors whose trees run: the guests of the pool, the hired staff and the manager.
std::vector<std::shared_ptr<actors::state::IActorStateProvider>> ActorsInTheWorld(
    platform::di::Context& scene) {
    // Provider and tree are kept as pairs because activity is read from the tree while callers
    // need only the state.
    std::vector<std::pair<std::shared_ptr<actors::state::IActorStateProvider>,
                          std::shared_ptr<actors::behaviour::IBehaviourTreeModel>>>
        all;
    for (const auto& item : scene.Resolve<actors::customers::spawning::CustomerSpawner>()->Pool()) {
        all.emplace_back(item.ActorStateProvider, item.BehaviourTreeModel);
    }
    for (const auto& spawner : scene.ResolveAll<actors::staff::spawning::IAreaStaffSpawnStrategy>()) {
        // The strategies resolve by interface, but Actors() is reached through the concrete
        // spawner, so a strategy of another type would give a null pointer here.
        for (const auto& item :
             std::dynamic_pointer_cast<actors::staff::spawning::AreaStaffSpawner>(spawner)->Actors()) {
            all.emplace_back(item.ActorStateProvider, item.BehaviourTreeModel);
        }
    }
    const auto manager = scene.Resolve<actors::special::spawning::ManagerSpawner>();
    all.emplace_back(manager->ActorState(), manager->Behaviour());
    std::vector<std::shared_ptr<actors::state::IActorStateProvider>> active;
    // Pooled guests stay in the pool's list while not in use, so the tree's flag decides who
    // counts as present.
    for (const auto& [state, tree] : all) {
        if (tree->IsActive().Value()) {
            active.push_back(state);
        }
    }
    return active;
}

bool IsLamp(const std::string& name) {
    return name == "night/wallLamp" || name == "night/doorLamp" || name == "night/streetLamp";
}

// The shipped game played headless with the world's art loaded, seen only through the world
// renderer's record of a frame, as a player would see it.
class WorldFrameGameTest : public ::testing::Test {
protected:
    // A failed load is only remembered here, because a fatal assertion cannot abort a test from a
    // constructor; each test asserts loaded_ before touching the scene.
    WorldFrameGameTest() {
        HarnessOptions options;
        options.directory = directory_.Path();
        options.uiArt = true;
        game_ = std::make_unique<GameHarness>(options);
        game_->Start();
        loaded_ = game_->RunUntilLoaded(kPlaying);
    }

    // Returns a reference to the renderer's own record, so finish reading it before drawing again.
    const std::vector<platform::render::WorldDrawRecord>& Frame() {
        game_->DrawWorld();
        return game_->world.renderer->LastFrame();
    }

    foundation::savegame::testing::TempDirectory directory_;
    std::unique_ptr<GameHarness> game_;
    bool loaded_ = false;
};

TEST_F(WorldFrameGameTest, GuestsAndStaffAreDrawnWhereTheyWalkInTheirSkins) {
    ASSERT_TRUE(loaded_);
    auto scene = game_->SceneContext(SceneIndex::Game);
    std::size_t guests = 0;
    // Polls once per 60 frames, at most 120 times, and stops early. The count restarts at zero on
    // each poll, so two guests must be present at the same time, not one after the other.
    for (int frame = 0; frame < 60 * 120 && guests < 2; frame += 60) {
        game_->RunFrames(60);
        guests = 0;
        for (const auto& actor : ActorsInTheWorld(*scene)) {
            guests += actor->Actor() == actors::ActorType::Customer ? 1 : 0;
        }
    }
    ASSERT_GE(guests, 2u) << "guests come in a new game's morning";

    // No frames run between this draw and the reading of positions below, so records and actors
    // describe the same moment.
    const auto& frame = Frame();
    const auto active = ActorsInTheWorld(*scene);
    std::size_t staff = 0;
    for (const auto& actor : active) {
        const auto at = actor->CurrentPosition().Value();
        const auto& base = actor->Skins().at(0);
        // The first of a group stands where the group does; the others close behind or beside.
        const float reach = actor->EntityCount() > 1 ? 1.0f : 1e-3f;
        bool drawn = false;
        for (const auto& record : frame) {
            const bool skin = record.name == base + "Front" || record.name == base + "Back";
            // One visible record of either facing within reach is enough. A lone actor must match
            // to a thousandth of a unit, a group within one whole unit.
            drawn =
                drawn || (skin && std::hypot(record.position.x - at.x, record.position.y - at.y) <= reach &&
                          record.alpha > 0.0f);
        }
        EXPECT_TRUE(drawn) << base << " at " << at.x << ", " << at.y;
        staff += actor->Actor() != actors::ActorType::Customer ? 1 : 0;
    }
    EXPECT_GE(staff, 1u) << "the hired staff and the manager";
}

TEST_F(WorldFrameGameTest, TheLampsAreLitAtNightAndDarkByDay) {
    ASSERT_TRUE(loaded_);
    auto time = game_->SceneContext(SceneIndex::Game)->Resolve<economy::game_time::IGameTimeModifier>();
    // Draws anew on each call, so the alphas belong to the present moment.
    auto lamps = [this] {
        std::vector<float> alphas;
        for (const auto& record : Frame()) {
            if (IsLamp(record.name)) {
                alphas.push_back(record.alpha);
            }
        }
        return alphas;
    };
    const auto morning = lamps();
    for (float alpha : morning) {
        EXPECT_FLOAT_EQ(alpha, 0.0f) << "a new game starts in the morning";
    }

    time->SkipToPhase(economy::game_time::GameTimePhase::Night);
    game_->RunFrames(60 * 5);  // past the lights' fade
    const auto night = lamps();
    // The minimum count keeps the loop below from passing on an empty list.
    ASSERT_GE(night.size(), 8u) << "the wall, door and street lamps";
    for (float alpha : night) {
        EXPECT_GT(alpha, 0.9f);
    }

    time->SkipToPhase(economy::game_time::GameTimePhase::Morning);
    game_->RunFrames(60 * 5);
    for (float alpha : lamps()) {
        EXPECT_FLOAT_EQ(alpha, 0.0f) << "out again by day";
    }
}

}  // namespace
}  // namespace corvalla::app
