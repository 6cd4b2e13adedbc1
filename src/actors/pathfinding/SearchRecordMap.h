#pragma once

#include <cstdint>
#include <vector>

#include "actors/waypoints/IWaypoint.h"

namespace corvalla::actors::pathfinding {

// What one search knows about one waypoint it reached.
struct SearchRecord {
    waypoints::IWaypoint* Parent = nullptr;  // none for the start
    bool Closed = false;
    float DistanceFromStart = 0.0f;       // cost so far: sum of squared step lengths
    float StraightDistanceToGoal = 0.0f;  // estimate: squared straight-line distance to the goal

    float EstimatedDistance() const { return DistanceFromStart + StraightDistanceToGoal; }
};

// The per-search map from waypoint to its record: open addressing keyed by the waypoint's
// address. Clear() starts a new, empty map in constant time and keeps the memory, so repeated
// searches allocate nothing once the map has grown to the graph's size.
class SearchRecordMap {
public:
    void Clear();
    // The record of that waypoint in the current search, or null. Valid until the next insert.
    SearchRecord* Find(const waypoints::IWaypoint* waypoint) {
        if (slots_.empty()) {
            return nullptr;
        }
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = IndexOf(waypoint);; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.generation != generation_) {
                return nullptr;
            }
            if (slot.key == waypoint) {
                return &slot.record;
            }
        }
    }
    void InsertOrAssign(waypoints::IWaypoint* waypoint, const SearchRecord& record);

private:
    struct Slot {
        waypoints::IWaypoint* key = nullptr;
        std::uint32_t generation = 0;
        SearchRecord record;
    };

    std::size_t IndexOf(const waypoints::IWaypoint* waypoint) const {
        auto hash = reinterpret_cast<std::uintptr_t>(waypoint);
        hash ^= hash >> 17;
        hash *= static_cast<std::uintptr_t>(0x9E3779B97F4A7C15ull);
        hash ^= hash >> 29;
        return static_cast<std::size_t>(hash) & (slots_.size() - 1);
    }
    void Grow();

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    std::uint32_t generation_ = 1;
};

}  // namespace corvalla::actors::pathfinding
