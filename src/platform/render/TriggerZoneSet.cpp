/*
 * Runs an object's move or removal through a list of zones and collects the resulting changes,
 * tagged with zone indices.
 */
#include "platform/render/TriggerZoneSet.h"

#include <algorithm>

namespace corvalla::platform::render {

size_t TriggerZoneSet::Add(PolygonZone shape) {
    zones_.emplace_back(std::move(shape));
    // Zones are only ever appended, so an index stays valid for the life of the set.
    return zones_.size() - 1;
}

std::vector<ZoneEvent> TriggerZoneSet::Move(TriggerZone::ObjectId id, core::Vector2 position) {
    std::vector<ZoneEvent> events;
    for (size_t i = 0; i < zones_.size(); ++i) {
        ZoneTransition transition = zones_[i].Move(id, position);
        if (transition != ZoneTransition::None) {
            events.push_back({i, id, transition});
        }
    }
    // Leaving zone 2 while entering zone 0 is collected as enter 0, exit 2 and returned as exit 2,
    // enter 0; the stable partition keeps index order within both groups.
    std::stable_partition(events.begin(), events.end(),
                          [](const ZoneEvent& e) { return e.transition == ZoneTransition::Exited; });
    return events;
}

std::vector<ZoneEvent> TriggerZoneSet::Remove(TriggerZone::ObjectId id) {
    std::vector<ZoneEvent> events;
    for (size_t i = 0; i < zones_.size(); ++i) {
        if (zones_[i].Remove(id) == ZoneTransition::Exited) {
            events.push_back({i, id, ZoneTransition::Exited});
        }
    }
    return events;
}

}  // namespace corvalla::platform::render
