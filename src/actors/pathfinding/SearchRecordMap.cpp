/*
 * Fills, empties and enlarges a hash table in which a slot counts as occupied only while its stamp
 * equals the current generation.
 */
#include "actors/pathfinding/SearchRecordMap.h"

#include <utility>

namespace corvalla::actors::pathfinding {

namespace {
constexpr std::size_t kInitialCapacity = 128;  // a power of two
}

void SearchRecordMap::Clear() {
    count_ = 0;
    if (++generation_ == 0) {  // wrapped: old stamps could look current again
        for (Slot& slot : slots_) {
            slot.generation = 0;
        }
        generation_ = 1;
    }
}

void SearchRecordMap::InsertOrAssign(waypoints::IWaypoint* waypoint, const SearchRecord& record) {
    // Keeps the table at most half full, so the probe loops here and in Find end at a free slot:
    // with 128 slots, an insert at 64 entries grows it to 256.
    if ((count_ + 1) * 2 > slots_.size()) {
        Grow();
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = IndexOf(waypoint);; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.generation != generation_) {
            slot = Slot{waypoint, generation_, record};
            ++count_;
            return;
        }
        if (slot.key == waypoint) {
            slot.record = record;
            return;
        }
    }
}

void SearchRecordMap::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? kInitialCapacity : old.size() * 2, Slot{});
    const std::uint32_t live = generation_;
    // Fresh slots carry stamp 0, so generation 1 leaves them free for the reinserted entries.
    generation_ = 1;
    count_ = 0;
    for (const Slot& slot : old) {
        if (slot.generation == live) {
            InsertOrAssign(slot.key, slot.record);
        }
    }
}

}  // namespace corvalla::actors::pathfinding
