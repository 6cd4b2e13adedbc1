/*
 * Starts the whole game headless with its art bound, lets guests come in, and then compares two
 * lists: actors whose behaviour tree is active and views whose scene object is active. The counts
 * must agree, and each actor must have a view at its place with its group size and first skin.
 * Actors come from the customer, staff and manager spawners, views from the game scene's
 * DrawnActorViews.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "actors/customers/spawning/CustomerSpawner.h"
#include "actors/special/spawning/ManagerSpawner.h"
#include "actors/staff/spawning/AreaStaffSpawner.h"
#include "actors/view/views/DrawnActorViews.h"
#include "app/SceneData.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlasLoader.h"
#include "platform/render/TextureCache.h"
#include "shell/services/scenes/SceneIndex.h"

namespace corvalla::app {
namespace {

using shell::services::scenes::SceneIndex;

// The scenes that must be loaded before the game scene's context is asked for.
const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};
const std::filesystem::path kData = std::filesystem::path(CORVALLA_SOURCE_DIR) / "data";

// Binds the loaded art as the game does where it draws the world.
class AtlasInstaller final : public platform::di::IInstaller {
public:
    explicit AtlasInstaller(std::shared_ptr<platform::render::SpriteAtlasRegistry> atlases)
        : atlases_(std::move(atlases)) {}
    void InstallBindings(platform::di::Context& context) override { context.BindInstance(atlases_); }

private:
    std::shared_ptr<platform::render::SpriteAtlasRegistry> atlases_;
};

// Brings customers, staff and the manager to one shape: the state tells who and where, the tree
// whether the actor is in the world now.
struct Actor {
    std::shared_ptr<actors::state::IActorStateProvider> state;
    std::shared_ptr<actors::behaviour::IBehaviourTreeModel> tree;
};

// The shipped game with its people's art loaded: every actor in the world is drawn where it
// stands, in its own skins, and nobody else is.
TEST(ActorViewsGameTest, EveryActorInTheWorldIsDrawnWhereItStandsInItsSkins) {
    auto renderer = platform::render::Renderer::CreateHeadless(16, 16);
    platform::render::TextureCache textures{renderer};
    auto atlases = std::make_shared<platform::render::SpriteAtlasRegistry>();
    atlases->Add(
        platform::render::SpriteAtlasLoader::Load(textures, (kData / "art/ui/Ui.atlas.json").string()));
    atlases->Add(platform::render::SpriteAtlasLoader::Load(
        textures, (kData / "art/people/People.atlas.json").string()));

    foundation::savegame::testing::TempDirectory directory;
    testing::HarnessOptions options;
    options.directory = directory.Path();
    // The registry is captured by value, so the callback shares its ownership and can run whenever
    // the harness calls it.
    options.gameDataAssets = [atlases](platform::engine::LoadedScene& scene) {
        auto installers = SceneData::Default(kData).game(scene);
        // Put in front so that the atlases are bound before the installer that looks for them;
        // without them no DrawnActorViews would be bound and the check after loading would stop
        // the test.
        installers.insert(installers.begin(), std::make_shared<AtlasInstaller>(atlases));
        return installers;
    };
    testing::GameHarness game(options);
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    const auto scene = game.SceneContext(SceneIndex::Game);
    ASSERT_TRUE(scene->HasBinding<actors::view::views::DrawnActorViews>());
    const auto views = scene->Resolve<actors::view::views::DrawnActorViews>();

    std::vector<Actor> actors;
    for (const auto& item : scene->Resolve<actors::customers::spawning::CustomerSpawner>()->Pool()) {
        actors.push_back({item.ActorStateProvider, item.BehaviourTreeModel});
    }
    // The pool may already hold guests at this point, and the loop below waits for growth beyond
    // them.
    const auto guestsBefore = actors.size();
    auto inWorld = [&] {
        // The shared list is refilled on each call, so that actors added since the last one are
        // included.
        actors.clear();
        for (const auto& item : scene->Resolve<actors::customers::spawning::CustomerSpawner>()->Pool()) {
            actors.push_back({item.ActorStateProvider, item.BehaviourTreeModel});
        }
        for (const auto& spawner : scene->ResolveAll<actors::staff::spawning::IAreaStaffSpawnStrategy>()) {
            for (const auto& item :
                 std::dynamic_pointer_cast<actors::staff::spawning::AreaStaffSpawner>(spawner)->Actors()) {
                actors.push_back({item.ActorStateProvider, item.BehaviourTreeModel});
            }
        }
        const auto manager = scene->Resolve<actors::special::spawning::ManagerSpawner>();
        actors.push_back({manager->ActorState(), manager->Behaviour()});
        std::vector<Actor> active;
        for (const auto& actor : actors) {
            // Spawners can list actors that are not in the world, such as pooled guests between
            // visits; a running tree tells the others apart.
            if (actor.tree->IsActive().Value()) {
                active.push_back(actor);
            }
        }
        return active;
    };
    // Guests arrive and walk in.
    for (int frame = 0; frame < 60 * 90; ++frame) {
        game.RunFrames(1);
        if (scene->Resolve<actors::customers::spawning::CustomerSpawner>()->Pool().size() >
            guestsBefore + 1) {
            break;
        }
    }
    game.RunFrames(60);
    const auto active = inWorld();
    std::size_t guests = 0;
    for (const auto& actor : active) {
        guests += actor.state->Actor() == actors::ActorType::Customer ? 1 : 0;
    }
    ASSERT_GE(guests, 2u);

    std::size_t visible = 0;
    for (const auto& view : views->Views()) {
        visible += view->GetSceneObject()->ActiveSelf() ? 1 : 0;
    }
    // Equal counts rule out a view still showing for an actor that has gone.
    EXPECT_EQ(visible, active.size());
    for (const auto& actor : active) {
        const auto at = actor.state->CurrentPosition().Value();
        bool drawn = false;
        for (const auto& view : views->Views()) {
            const auto object = view->GetSceneObject();
            // Actors can stand close together, so place alone does not settle the match: group
            // size and skin must fit too, and the search goes on past a view that fails.
            if (!object->ActiveSelf() ||
                platform::core::Vector3::Distance(object->WorldPosition(), at) > 1e-4f ||
                view->ActiveEntityCount() != static_cast<std::size_t>(actor.state->EntityCount())) {
                continue;
            }
            const std::string skin = view->Entities()[0]->Renderer().Instance().SkinName();
            const auto& base = actor.state->Skins()[0];
            // The model holds a base name, and the view's skin adds Front or Back by facing.
            // Either is accepted, as the facing is not checked here.
            drawn = drawn || skin == base + "Front" || skin == base + "Back";
        }
        EXPECT_TRUE(drawn) << "an actor of " << actor.state->EntityCount() << " at " << at.x << ", " << at.y;
    }
}

}  // namespace
}  // namespace corvalla::app
