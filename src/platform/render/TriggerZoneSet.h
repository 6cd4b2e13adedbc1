#pragma once

#include <vector>

#include "platform/render/TriggerZone.h"

namespace corvalla::platform::render {

struct ZoneEvent {
    size_t zone;  // index of the zone in the set
    TriggerZone::ObjectId object;
    ZoneTransition transition;
    bool operator==(const ZoneEvent&) const = default;
};

// Several zones and the objects moving through them. A move that leaves one zone and enters
// another reports every exit before any enter, so a "set on exit" never overwrites the
// "set on enter" of the zone just entered.
class TriggerZoneSet {
public:
    // Returns the new zone's index.
    size_t Add(PolygonZone shape);
    const TriggerZone& Zone(size_t index) const { return zones_.at(index); }
    size_t Count() const { return zones_.size(); }

    std::vector<ZoneEvent> Move(TriggerZone::ObjectId id, core::Vector2 position);
    // Exits of every zone the object was in.
    std::vector<ZoneEvent> Remove(TriggerZone::ObjectId id);

private:
    std::vector<TriggerZone> zones_;
};

}  // namespace corvalla::platform::render
