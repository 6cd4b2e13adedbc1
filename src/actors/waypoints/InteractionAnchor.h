#pragma once

#include "actors/FacingDirection.h"
#include "platform/core/Vector.h"

namespace corvalla::actors::waypoints {

// Where one person of a group stands at an interaction spot, the way they face there and,
// optionally, the drawing order they take while there.
class InteractionAnchor {
public:
    InteractionAnchor(platform::core::Vector3 anchor, actors::FacingDirection facingDirection,
                      bool setSortingOrder = false, int sortingOrder = 0)
        : anchor_(anchor),
          facingDirection_(facingDirection),
          setSortingOrder_(setSortingOrder),
          sortingOrder_(sortingOrder) {}

    // World position of the anchor.
    platform::core::Vector3 Anchor() const { return anchor_; }
    actors::FacingDirection FacingDirection() const { return facingDirection_; }
    bool SetSortingOrder() const { return setSortingOrder_; }
    int SortingOrder() const { return sortingOrder_; }

private:
    platform::core::Vector3 anchor_;
    actors::FacingDirection facingDirection_;
    bool setSortingOrder_;
    int sortingOrder_;
};

}  // namespace corvalla::actors::waypoints
