#pragma once

#include <memory>

#include "actors/waypoints/ScenePosition.h"
#include "foundation/extensions/FacingDirection.h"
#include "platform/core/Vector.h"

namespace corvalla::actors::waypoints {

// Where one person of a group stands at an interaction spot, the way they face there and,
// optionally, the drawing order they take while there. The position is authored; once bound (the
// navigation grid is in the scene) it follows the anchor's scene object while that exists.
class InteractionAnchor {
public:
    InteractionAnchor(platform::core::Vector3 anchor, foundation::extensions::FacingDirection facingDirection,
                      bool setSortingOrder = false, int sortingOrder = 0)
        : anchor_(anchor),
          facingDirection_(facingDirection),
          setSortingOrder_(setSortingOrder),
          sortingOrder_(sortingOrder) {}

    // World position of the anchor.
    platform::core::Vector3 Anchor() const { return anchor_.Get(); }
    foundation::extensions::FacingDirection FacingDirection() const { return facingDirection_; }
    bool SetSortingOrder() const { return setSortingOrder_; }
    int SortingOrder() const { return sortingOrder_; }

    void BindTransform(const std::shared_ptr<const platform::engine::SceneObject>& transform) {
        anchor_.Bind(transform);
    }

private:
    ScenePosition anchor_;
    foundation::extensions::FacingDirection facingDirection_;
    bool setSortingOrder_;
    int sortingOrder_;
};

}  // namespace corvalla::actors::waypoints
