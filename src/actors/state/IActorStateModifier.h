#pragma once

#include "actors/state/ActorReaction.h"
#include "actors/waypoints/IInteractionPoint.h"
#include "actors/waypoints/IWaypoint.h"
#include "actors/waypoints/Interaction.h"
#include "foundation/extensions/FacingDirection.h"
#include "platform/core/Vector.h"

namespace corvalla::actors::state {

// The write side of an actor's state, used by its behaviour-tree nodes and spawner.
class IActorStateModifier {
public:
    virtual ~IActorStateModifier() = default;

    virtual void SetCurrentWaypoint(waypoints::IWaypoint* waypoint) = 0;
    virtual void SetCurrentPosition(platform::core::Vector3 position) = 0;
    virtual void SetFacingDirection(foundation::extensions::FacingDirection facingDirection) = 0;
    virtual void SetIsInTransit(bool isInTransit) = 0;
    virtual void StartInteraction(waypoints::IInteractionPoint* interactionPoint) = 0;
    virtual void EndInteraction() = 0;
    virtual void EarnCash(double amount) = 0;
    virtual void StartTimedProgressSeconds(double seconds) = 0;
    virtual void CancelTimedProgress() = 0;
    // Shows LostPatienceInQueue.
    virtual void ReactToQuitQueue() = 0;
    // Shows the failure reaction of that spot kind (ActorReactionExtensions::ToReaction).
    virtual void ReactToFailedInteraction(waypoints::Interaction interaction) = 0;
    virtual void ReactTo(ActorReaction actorReaction) = 0;
    // Sets the waypoint, then the position to the waypoint's; ArgumentNullError without one.
    virtual void SpawnAt(waypoints::IWaypoint* waypoint) = 0;
    // Draws new skins for the group.
    virtual void RerollSkin() = 0;
};

}  // namespace corvalla::actors::state
