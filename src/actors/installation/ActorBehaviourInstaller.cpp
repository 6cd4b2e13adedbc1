/*
 * Registers with the container what the actors' behaviour trees are built from; it makes no tree
 * or actor itself. The tracker's lambda runs only when a tracker is asked for and finds the scene
 * through the context it is handed, so the scene must be bound by then. Node factories are bound
 * one by one and reach the tree factories through ActionNodeFactories, so a new kind of node needs
 * its own binding here too.
 */
#include "actors/installation/ActorBehaviourInstaller.h"

#include "actors/behaviour/BehaviourTreeModel.h"
#include "actors/behaviour/trees/ActionNodeFactories.h"
#include "actors/behaviour/trees/BehaviourTreeFactory.h"
#include "actors/state/ActorStateModel.h"
#include "platform/engine/Scene.h"

namespace corvalla::actors::installation {

void ActorBehaviourInstaller::InstallBindings(platform::di::Context& c) {
    namespace trees = behaviour::trees;
    c.BindFactory<state::ActorStateModel::Factory>();
    c.BindFactory<behaviour::BehaviourTreeModel::Factory>();
    // Transient, because the lambda creates a scene object on each call; as a single, the actor
    // states would share one object and one tracker.
    c.Bind<state::ActorLookAheadTracker>()
        .FromMethod([](platform::di::Context& context) {
            return context.Resolve<platform::engine::Scene>()
                ->CreateObject("LookAheadTracker")
                ->AddComponent<state::ActorLookAheadTracker>();
        })
        .AsTransient();
    c.BindInterfacesTo<trees::BehaviourTreeFactory>().AsSingle();
    // These are bound under their own class, unlike the tree factory above, which is reached
    // through its interfaces.
    c.Bind<trees::CustomerBehaviourTreeFactory>().AsSingle();
    c.Bind<trees::CleanerBehaviourTreeFactory>().AsSingle();
    c.Bind<trees::WaiterBehaviourTreeFactory>().AsSingle();
    c.Bind<trees::ChefBehaviourTreeFactory>().AsSingle();
    c.Bind<trees::HostBehaviourTreeFactory>().AsSingle();
    c.Bind<trees::ManagerBehaviourTreeFactory>().AsSingle();
    c.Bind<trees::TutorialCustomerBehaviourTreeFactory>().AsSingle();
    c.Bind<trees::InstantCashBehaviourTreeFactory>().AsSingle();

    // The nested Factory is bound and not the node, so a tree can make several nodes of one kind
    // as separate objects.
    c.BindFactory<nodes::AssertFeatureUnlockedNode::Factory>();
    c.BindFactory<nodes::AwaitRequestInteractNode::Factory>();
    c.BindFactory<nodes::DecideRandomNode::Factory>();
    c.BindFactory<nodes::EarnCashNode::Factory>();
    c.BindFactory<nodes::EnterInteractionNode::Factory>();
    c.BindFactory<nodes::EnterWorldNode::Factory>();
    c.BindFactory<nodes::ExitInteractionNode::Factory>();
    c.BindFactory<nodes::GoToNode::Factory>();
    c.BindFactory<nodes::QuitEmploymentNode::Factory>();
    c.BindFactory<nodes::RequestInteractNode::Factory>();
    c.BindFactory<nodes::RequestRandomInteractNode::Factory>();
    c.BindFactory<nodes::WaitInteractionNode::Factory>();
    c.BindFactory<nodes::WaitRandomNode::Factory>();
    c.BindFactory<nodes::InfiniteNode::Factory>();
    c.BindFactory<nodes::InstantCashNode::Factory>();
    c.BindFactory<nodes::WaitForLobbyNode::Factory>();
    c.BindFactory<nodes::WaitForHostNode::Factory>();
    c.BindFactory<nodes::OrderMealNode::Factory>();
    c.BindFactory<nodes::WaitForMealNode::Factory>();
    c.BindFactory<nodes::EatMealNode::Factory>();
    c.BindFactory<nodes::PayBathroomNode::Factory>();
    c.BindFactory<nodes::EndBusinessNode::Factory>();
    c.BindFactory<nodes::AwaitTutorialStepNode::Factory>();
    c.BindFactory<nodes::NotifyTutorialNode::Factory>();
    c.BindFactory<nodes::StartShiftNode::Factory>();
    c.BindFactory<nodes::EndShiftNode::Factory>();
    c.BindFactory<nodes::WelcomeGuestNode::Factory>();
    c.BindFactory<nodes::CookOrderNode::Factory>();
    c.BindFactory<nodes::WaitForTableNode::Factory>();
    c.BindFactory<nodes::ServeTableNode::Factory>();
    c.BindFactory<nodes::FindDirtyTableNode::Factory>();
    c.BindFactory<nodes::CleanTableNode::Factory>();
    // One object carries the node factories, so a tree factory needs a single dependency in place
    // of a long list.
    c.Bind<trees::ActionNodeFactories>().AsSingle();
}

}  // namespace corvalla::actors::installation
