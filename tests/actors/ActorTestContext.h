/*
 * Sets up a dependency injection context for actor tests, with fakes for actor data and skins and
 * a real scene, frame clock and disposer. The constructor makes the bindings and starts the
 * context, after which tests create states and tree runners through the bound factories. Time
 * moves on when a test calls NextFrame, and errors the clock reports are gathered in frameErrors.
 * The destructor ends the context.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/behaviour/BehaviourTreeModel.h"
#include "actors/state/ActorStateModel.h"
#include "foundation/lifetime/Disposer.h"
#include "platform/di/Context.h"
#include "platform/engine/Scene.h"
#include "platform/rx/FrameClock.h"

namespace corvalla::actors::testing {

// Speed and patience derived from the kind, so a test can tell which kind was asked for.
class FakeActorData : public data::IActorData {
public:
    // The kind with the value 2 moves at speed 3 and waits at most 30 seconds.
    float GetMoveSpeed(ActorType actorType) const override { return 1.0f + static_cast<float>(actorType); }
    float GetMaxWaitTimeSeconds(ActorType actorType) const override {
        return 10.0f * (1 + static_cast<int>(actorType));
    }
};

// Names each draw after its call: the second call of a pair gives {"2.0", "2.1"}.
class FakeSkinRepository : public skins::IActorSkinRepository {
public:
    std::vector<std::string> GetSkins(int skinCount) override {
        // Counted before the names are made, so the first call yields "1.0", "1.1" and so on. A
        // call for no skins returns an empty list but still counts.
        ++calls;
        std::vector<std::string> skins;
        for (int i = 0; i < skinCount; ++i) {
            skins.push_back(std::to_string(calls) + "." + std::to_string(i));
        }
        return skins;
    }
    int calls = 0;
};

// A game-scene context holding what actor states and tree runners need: the scene's bag, the
// frame clock, actor data, a new look-ahead tracker for every state, and both factories.
class ActorTestContext {
public:
    ActorTestContext() {
        // An exception_ptr does not reveal its exception, so it is rethrown here to reach the
        // message.
        frames->SetErrorHandler([this](const std::string& where, std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                frameErrors.push_back(where + ": " + e.what());
            }
        });
        context->Bind<foundation::lifetime::IDisposer>().FromInstance(bag);
        context->Bind<platform::rx::IFrameSource>().FromInstance(frames);
        context->Bind<data::IActorData>().To<FakeActorData>().AsSingle();
        context->Bind<state::ActorLookAheadTracker>()
            .FromMethod([this] {
                // Runs at each resolve, so every tracker gets a scene object of its own. The
                // lambda captures this, so the context must not resolve after the fixture is gone.
                return scene.CreateObject("LookAheadTracker")->AddComponent<state::ActorLookAheadTracker>();
            })
            .AsTransient();
        context->BindFactory<state::ActorStateModel::Factory>();
        context->BindFactory<behaviour::BehaviourTreeModel::Factory>();
        context->Start();
    }
    // The body runs before any member is destroyed, so the scene, clock and bag are still there
    // while the context ends.
    ~ActorTestContext() { context->End(); }

    std::shared_ptr<state::ActorStateModel> CreateState(ActorType actor = ActorType::Customer,
                                                        int entityCount = 2) {
        // The fixture's own repository is passed in, so a test can read from skins->calls how
        // often skins were drawn.
        return context->Resolve<state::ActorStateModel::Factory>()->Create(actor, entityCount, skins);
    }

    std::shared_ptr<behaviour::IBehaviourTreeModel> CreateRunner(
        std::shared_ptr<state::IActorBlackboard> blackboard,
        std::shared_ptr<behaviour_tree::IBehaviourTreeNode> root) {
        return context->Resolve<behaviour::BehaviourTreeModel::Factory>()->Create(
            std::move(blackboard), behaviour::BehaviourTree{root});
    }

    void NextFrame() { frames->RunUpdate(); }

    // Members are destroyed in reverse order, so the fixture lets go of the context before the
    // bag, the clock and the scene it was bound to.
    platform::engine::Scene scene{"Game"};
    std::shared_ptr<platform::rx::FrameClock> frames = std::make_shared<platform::rx::FrameClock>();
    std::shared_ptr<foundation::lifetime::Disposer> bag = std::make_shared<foundation::lifetime::Disposer>(
        nullptr, foundation::lifetime::DisposerType::Game, "");
    std::shared_ptr<FakeSkinRepository> skins = std::make_shared<FakeSkinRepository>();
    std::shared_ptr<platform::di::Context> context = platform::di::Context::CreateRoot("Game");
    // Holds entries of the form "where: message". An error that reaches the handler does not fail
    // a test by itself, so a test that cares must check this list.
    std::vector<std::string> frameErrors;
};

}  // namespace corvalla::actors::testing
