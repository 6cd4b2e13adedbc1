/*
 * Gathers the factories of the action nodes in one object, so that a tree factory needs a single
 * dependency instead of one for each node type. The container supplies the types listed in
 * Dependencies, the constructor moves each pointer into its public member, and tree factories then
 * call through it, as in nodes_->GoTo->Create(...). No actor state is held: the actor's objects
 * are passed at the Create call, so one instance can serve many actors. Some node types, such as
 * WaitRandomNode and ServeTableNode, have no include under their own name and arrive through the
 * headers listed.
 */
#pragma once

#include <memory>

#include "actors/nodes/AssertFeatureUnlockedNode.h"
#include "actors/nodes/AwaitRequestInteractNode.h"
#include "actors/nodes/AwaitTutorialStepNode.h"
#include "actors/nodes/CleanTableNode.h"
#include "actors/nodes/CookOrderNode.h"
#include "actors/nodes/DecideRandomNode.h"
#include "actors/nodes/EarnCashNode.h"
#include "actors/nodes/EatMealNode.h"
#include "actors/nodes/EndBusinessNode.h"
#include "actors/nodes/EnterInteractionNode.h"
#include "actors/nodes/EnterWorldNode.h"
#include "actors/nodes/ExitInteractionNode.h"
#include "actors/nodes/GoToNode.h"
#include "actors/nodes/InfiniteNode.h"
#include "actors/nodes/InstantCashNode.h"
#include "actors/nodes/OrderMealNode.h"
#include "actors/nodes/QuitEmploymentNode.h"
#include "actors/nodes/RequestInteractNode.h"
#include "actors/nodes/StartShiftNode.h"
#include "actors/nodes/WaitForLobbyNode.h"
#include "actors/nodes/WaitForMealNode.h"
#include "actors/nodes/WaitForTableNode.h"
#include "actors/nodes/WaitInteractionNode.h"
#include "actors/nodes/WelcomeGuestNode.h"
#include "platform/di/Context.h"

namespace corvalla::actors::behaviour::trees {

// Every node factory the tree factories build from, as the container binds them.
struct ActionNodeFactories {
    using Dependencies = platform::di::Deps<
        nodes::AssertFeatureUnlockedNode::Factory, nodes::AwaitRequestInteractNode::Factory,
        nodes::DecideRandomNode::Factory, nodes::EarnCashNode::Factory, nodes::EnterInteractionNode::Factory,
        nodes::EnterWorldNode::Factory, nodes::ExitInteractionNode::Factory, nodes::GoToNode::Factory,
        nodes::QuitEmploymentNode::Factory, nodes::RequestInteractNode::Factory,
        nodes::RequestRandomInteractNode::Factory, nodes::WaitInteractionNode::Factory, nodes::WaitRandomNode::Factory,
        nodes::InfiniteNode::Factory, nodes::InstantCashNode::Factory, nodes::WaitForLobbyNode::Factory,
        nodes::WaitForHostNode::Factory, nodes::OrderMealNode::Factory, nodes::WaitForMealNode::Factory,
        nodes::EatMealNode::Factory, nodes::PayBathroomNode::Factory, nodes::EndBusinessNode::Factory,
        nodes::AwaitTutorialStepNode::Factory, nodes::NotifyTutorialNode::Factory, nodes::StartShiftNode::Factory,
        nodes::EndShiftNode::Factory, nodes::WelcomeGuestNode::Factory, nodes::CookOrderNode::Factory,
        nodes::WaitForTableNode::Factory, nodes::ServeTableNode::Factory, nodes::FindDirtyTableNode::Factory,
        nodes::CleanTableNode::Factory>;

    // Shorthand for a shared pointer to a node's Factory type; the constructor parameters and the
    // members both use it, so each parameter can be moved straight into its member.
    template <class F>
    using P = std::shared_ptr<F>;

    // The parameters stand in the same order as the types in Dependencies, and the members are
    // declared in that order too. A new kind of node needs an entry in the Dependencies list, a
    // parameter, an initializer and a member, besides the header that declares it. Pointers are
    // stored without a null test while the tree operations dereference them directly, so each one
    // has to be set.
    ActionNodeFactories(P<nodes::AssertFeatureUnlockedNode::Factory> assertUnlocked,
                        P<nodes::AwaitRequestInteractNode::Factory> awaitRequest,
                        P<nodes::DecideRandomNode::Factory> decideRandom, P<nodes::EarnCashNode::Factory> earn,
                        P<nodes::EnterInteractionNode::Factory> enter, P<nodes::EnterWorldNode::Factory> enterWorld,
                        P<nodes::ExitInteractionNode::Factory> exit, P<nodes::GoToNode::Factory> goTo,
                        P<nodes::QuitEmploymentNode::Factory> quitEmployment,
                        P<nodes::RequestInteractNode::Factory> request,
                        P<nodes::RequestRandomInteractNode::Factory> requestRandom,
                        P<nodes::WaitInteractionNode::Factory> waitInteraction,
                        P<nodes::WaitRandomNode::Factory> waitRandom, P<nodes::InfiniteNode::Factory> infinite,
                        P<nodes::InstantCashNode::Factory> instantCash,
                        P<nodes::WaitForLobbyNode::Factory> waitForLobby,
                        P<nodes::WaitForHostNode::Factory> waitForHost, P<nodes::OrderMealNode::Factory> orderMeal,
                        P<nodes::WaitForMealNode::Factory> waitForMeal, P<nodes::EatMealNode::Factory> eatMeal,
                        P<nodes::PayBathroomNode::Factory> payBathroom,
                        P<nodes::EndBusinessNode::Factory> endBusiness,
                        P<nodes::AwaitTutorialStepNode::Factory> awaitTutorialStep,
                        P<nodes::NotifyTutorialNode::Factory> notifyTutorial,
                        P<nodes::StartShiftNode::Factory> startShift, P<nodes::EndShiftNode::Factory> endShift,
                        P<nodes::WelcomeGuestNode::Factory> welcomeGuest, P<nodes::CookOrderNode::Factory> cookOrder,
                        P<nodes::WaitForTableNode::Factory> waitForTable, P<nodes::ServeTableNode::Factory> serveTable,
                        P<nodes::FindDirtyTableNode::Factory> findDirtyTable,
                        P<nodes::CleanTableNode::Factory> cleanTable)
        : AssertUnlocked(std::move(assertUnlocked)),
          AwaitRequest(std::move(awaitRequest)),
          DecideRandom(std::move(decideRandom)),
          Earn(std::move(earn)),
          Enter(std::move(enter)),
          EnterWorld(std::move(enterWorld)),
          Exit(std::move(exit)),
          GoTo(std::move(goTo)),
          QuitEmployment(std::move(quitEmployment)),
          Request(std::move(request)),
          RequestRandom(std::move(requestRandom)),
          WaitInteraction(std::move(waitInteraction)),
          WaitRandom(std::move(waitRandom)),
          Infinite(std::move(infinite)),
          InstantCash(std::move(instantCash)),
          WaitForLobby(std::move(waitForLobby)),
          WaitForHost(std::move(waitForHost)),
          OrderMeal(std::move(orderMeal)),
          WaitForMeal(std::move(waitForMeal)),
          EatMeal(std::move(eatMeal)),
          PayBathroom(std::move(payBathroom)),
          EndBusiness(std::move(endBusiness)),
          AwaitTutorialStep(std::move(awaitTutorialStep)),
          NotifyTutorial(std::move(notifyTutorial)),
          StartShift(std::move(startShift)),
          EndShift(std::move(endShift)),
          WelcomeGuest(std::move(welcomeGuest)),
          CookOrder(std::move(cookOrder)),
          WaitForTable(std::move(waitForTable)),
          ServeTable(std::move(serveTable)),
          FindDirtyTable(std::move(findDirtyTable)),
          CleanTable(std::move(cleanTable)) {}

    // Create takes just the area. The ordinary guest tree uses the resulting node as the condition
    // of a SequenceIf around the restroom visit.
    P<nodes::AssertFeatureUnlockedNode::Factory> AssertUnlocked;
    // Built with the state provider and modifier but without the blackboard, unlike Request. The
    // restroom visit follows it with a separate Request for the same interaction.
    P<nodes::AwaitRequestInteractNode::Factory> AwaitRequest;
    P<nodes::DecideRandomNode::Factory> DecideRandom;
    // Receives the blackboard and the state provider but no modifier. The ordinary guest tree
    // places it three times: after the table request, after the meal and at the wash basin.
    P<nodes::EarnCashNode::Factory> Earn;
    P<nodes::EnterInteractionNode::Factory> Enter;
    P<nodes::EnterWorldNode::Factory> EnterWorld;
    P<nodes::ExitInteractionNode::Factory> Exit;
    // Serves both GoTo operations: the last argument is the chosen waypoint, or null when the tree
    // leaves the destination open.
    P<nodes::GoToNode::Factory> GoTo;
    P<nodes::QuitEmploymentNode::Factory> QuitEmployment;
    P<nodes::RequestInteractNode::Factory> Request;
    // Takes the same four kinds of argument as Request; the difference at the call is that the
    // resolver comes from GetRandomResolver.
    P<nodes::RequestRandomInteractNode::Factory> RequestRandom;
    P<nodes::WaitInteractionNode::Factory> WaitInteraction;
    // Takes its two bounds in seconds, minimum first. The guest trees pass -1 as the second one,
    // as in Wait(0.2, -1).
    P<nodes::WaitRandomNode::Factory> WaitRandom;
    P<nodes::InfiniteNode::Factory> Infinite;
    P<nodes::InstantCashNode::Factory> InstantCash;
    P<nodes::WaitForLobbyNode::Factory> WaitForLobby;
    P<nodes::WaitForHostNode::Factory> WaitForHost;
    P<nodes::OrderMealNode::Factory> OrderMeal;
    P<nodes::WaitForMealNode::Factory> WaitForMeal;
    P<nodes::EatMealNode::Factory> EatMeal;
    P<nodes::PayBathroomNode::Factory> PayBathroom;
    P<nodes::EndBusinessNode::Factory> EndBusiness;
    // Create takes the tutorial as well as the step number, so the choice of tutorial is left to
    // the calling tree factory.
    P<nodes::AwaitTutorialStepNode::Factory> AwaitTutorialStep;
    P<nodes::NotifyTutorialNode::Factory> NotifyTutorial;
    P<nodes::StartShiftNode::Factory> StartShift;
    P<nodes::EndShiftNode::Factory> EndShift;
    P<nodes::WelcomeGuestNode::Factory> WelcomeGuest;
    P<nodes::CookOrderNode::Factory> CookOrder;
    P<nodes::WaitForTableNode::Factory> WaitForTable;
    P<nodes::ServeTableNode::Factory> ServeTable;
    P<nodes::FindDirtyTableNode::Factory> FindDirtyTable;
    P<nodes::CleanTableNode::Factory> CleanTable;
};

}  // namespace corvalla::actors::behaviour::trees
