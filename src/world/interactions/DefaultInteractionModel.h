#pragma once

#include "actors/waypoints/IWaypoint.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Factory.h"
#include "platform/di/Dependencies.h"
#include "world/interactions/IInteractionProvider.h"

namespace corvalla::world::interactions {

// A plain spot: free while its waypoint's interaction point is not occupied. The flag lives on
// the interaction point, so every model over one waypoint sees the same state. Occupy and Leave
// are idempotent and do not check who calls.
class DefaultInteractionModel : public foundation::lifetime::AbstractDisposableFeature,
                                public virtual IInteractionProvider {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<actors::waypoints::IWaypoint*>>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // ArgumentNullError naming "InteractionPoint" for a waypoint without an interaction point.
    explicit DefaultInteractionModel(actors::waypoints::IWaypoint* waypoint);
    using Factory = platform::di::Factory<DefaultInteractionModel, actors::waypoints::IWaypoint*>;

    actors::waypoints::IWaypoint* Waypoint() const override { return waypoint_; }
    bool IsAvailable() const override;
    int Capacity() const override;
    void Occupy() override;
    void Leave() override;

private:
    actors::waypoints::IWaypoint* waypoint_;
};

}  // namespace corvalla::world::interactions
