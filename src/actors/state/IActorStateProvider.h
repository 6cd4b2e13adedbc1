#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/ActorType.h"
#include "actors/state/ActorReaction.h"
#include "actors/state/IPositionProvider.h"
#include "actors/waypoints/IInteractionPoint.h"
#include "actors/waypoints/IWaypoint.h"
#include "foundation/extensions/FacingDirection.h"
#include "platform/core/Vector.h"
#include "platform/engine/SceneObject.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::actors::state {

// What one actor is and where it stands, and the events its view shows.
class IActorStateProvider : public virtual IPositionProvider {
public:
    ~IActorStateProvider() override = default;

    virtual ActorType Actor() const = 0;
    // Persons in the group.
    virtual int EntityCount() const = 0;
    // World units per second.
    virtual float MoveSpeed() const = 0;
    // Patience in queues.
    virtual float MaxWaitTimeSeconds() const = 0;
    // One skin name per person; replaced by a reroll.
    virtual const std::vector<std::string>& Skins() const = 0;
    // The object the actor's walk moves ahead of it (see ActorLookAheadTracker); null once that
    // object is gone.
    virtual std::shared_ptr<platform::engine::SceneObject> LookAheadTracker() const = 0;

    // Null until the actor is placed.
    virtual const platform::rx::IReadOnlyReactiveProperty<waypoints::IWaypoint*>& CurrentWaypoint() const = 0;
    // (IPositionProvider) CurrentPosition: where the actor stands.
    virtual const platform::rx::IReadOnlyReactiveProperty<foundation::extensions::FacingDirection>&
    FacingDirection() const = 0;
    // True while walking.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsInTransit() const = 0;

    // Plain streams, without replay.
    virtual platform::rx::Observable<waypoints::IInteractionPoint*> OnInteractionStarted() const = 0;
    virtual platform::rx::Observable<platform::rx::Unit> OnInteractionEnded() const = 0;
    virtual platform::rx::Observable<double> OnCashEarned() const = 0;
    virtual platform::rx::Observable<double> OnTimedProgressStartedSeconds() const = 0;
    virtual platform::rx::Observable<platform::rx::Unit> OnTimedProgressCanceled() const = 0;
    virtual platform::rx::Observable<ActorReaction> OnReactionEvent() const = 0;
};

}  // namespace corvalla::actors::state
