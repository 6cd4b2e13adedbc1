/*
 * Derives enter and exit events by comparing where a point is now with the remembered set of ids
 * inside; an unknown id counts as outside, so a first Move may already report Entered.
 */
#include "platform/render/TriggerZone.h"

namespace corvalla::platform::render {

ZoneTransition TriggerZone::Move(ObjectId id, core::Vector2 position) {
    bool nowInside = shape_.Contains(position);
    bool wasInside = inside_.contains(id);
    if (nowInside == wasInside) {
        return ZoneTransition::None;
    }
    if (nowInside) {
        inside_.insert(id);
        return ZoneTransition::Entered;
    }
    inside_.erase(id);
    return ZoneTransition::Exited;
}

ZoneTransition TriggerZone::Remove(ObjectId id) {
    // Erasing an absent id returns 0, so a repeated Remove reports None.
    return inside_.erase(id) > 0 ? ZoneTransition::Exited : ZoneTransition::None;
}

}  // namespace corvalla::platform::render
