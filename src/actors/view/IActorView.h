#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/animation/IAnimationResolver.h"
#include "actors/waypoints/IInteractionPoint.h"
#include "foundation/extensions/FacingDirection.h"
#include "platform/core/Vector.h"

namespace corvalla::actors::view {

// The picture of one actor: a group of animated persons with two bubbles over their heads, a
// progress fill for timed work and a reaction icon (only one shows at a time).
class IActorView {
public:
    virtual ~IActorView() = default;

    virtual void SetAnimationResolver(std::shared_ptr<animation::IAnimationResolver> resolver) = 0;
    // Shows the first count persons of the view (all it has when count is larger).
    virtual void SetActiveEntitiesCount(int count) = 0;
    // One base skin per shown person, worn from now on. Throws ArgumentOutOfRangeError naming
    // "skins" when it holds fewer names than persons are shown.
    virtual void SetBaseSkins(const std::vector<std::string>& skins) = 0;
    // Moves the group; the followers trail behind the leader along the move.
    virtual void SetPosition(platform::core::Vector3 position) = 0;
    virtual void SetFacingDirection(foundation::extensions::FacingDirection direction, bool isInTransit) = 0;
    // Walking or standing, for the stored facing.
    virtual void SetIsInTransit(bool isInTransit) = 0;
    // Puts the persons on the spot's anchors, facing and animated for it.
    virtual void SetInteraction(const waypoints::IInteractionPoint& point) = 0;
    // Back in formation after an interaction.
    virtual void ResetLocalPositions() = 0;

    virtual void ShowProgress(float durationSeconds) = 0;
    virtual void HideProgress() = 0;
    // The icon is a sprite name of the UI art.
    virtual void ShowReaction(const std::string& icon) = 0;
    virtual void HideReaction() = 0;
    virtual void DisableAllOverheadBubbles() = 0;
    // Shown while the actor is in the world (its tree runs); a pooled or idle actor is not drawn.
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace corvalla::actors::view
