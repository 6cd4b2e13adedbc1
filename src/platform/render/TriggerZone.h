#pragma once

#include <cstdint>
#include <unordered_set>

#include "platform/render/PolygonZone.h"

namespace corvalla::platform::render {

enum class ZoneTransition : int {
    None = 0,
    Entered = 1,
    Exited = 2,
};

// A polygon that notices points (actors, identified by the caller) entering and leaving it.
class TriggerZone {
public:
    using ObjectId = std::uint64_t;

    explicit TriggerZone(PolygonZone shape) : shape_(std::move(shape)) {}

    const PolygonZone& Shape() const { return shape_; }
    // Reports whether the object's move took it into or out of the zone.
    ZoneTransition Move(ObjectId id, core::Vector2 position);
    // The object is gone (destroyed, pooled): Exited when it was inside.
    ZoneTransition Remove(ObjectId id);
    bool IsInside(ObjectId id) const { return inside_.contains(id); }
    size_t OccupantCount() const { return inside_.size(); }

private:
    PolygonZone shape_;
    std::unordered_set<ObjectId> inside_;
};

}  // namespace corvalla::platform::render
