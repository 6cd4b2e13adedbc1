/*
 * Finds a walk between two waypoints by recursive search and turns it into a shared Path.
 * TryFindPath asks the cache, then FindPath resets the scratch state and runs Search, which closes
 * a waypoint, has ProcessNode list its candidates and descends into them in turn. ProcessNode also
 * writes each kept candidate's parent into records_, and CompilePath follows those parents back
 * from the goal.
 */
#include "actors/pathfinding/AStar.h"

#include <algorithm>
#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::actors::pathfinding {

using waypoints::IWaypoint;

namespace {

// Squares are added up along a walk, so hops of 3 and 4 cost 9 + 16 = 25, while one hop of 7 costs
// 49.
float SquaredDistance(platform::core::Vector3 a, platform::core::Vector3 b) {
    return (a - b).SqrMagnitude();
}

}  // namespace

AStar::AStar(std::shared_ptr<IPathfindingCache> pathfindingCache)
    : pathfindingCache_(std::move(pathfindingCache)) {}

bool AStar::TryFindPath(IWaypoint* start, IWaypoint* end, PathPtr& path) {
    if (start == nullptr) {
        throw platform::core::ArgumentNullError("start");
    }
    if (end == nullptr) {
        throw platform::core::ArgumentNullError("end");
    }
    if (pathfindingCache_->TryRetrieve(start, end, path)) {
        return true;
    }
    path = FindPath(start, end);
    // A failed search is not cached, so the same pair is searched again next time.
    if (!path) {
        return false;
    }
    pathfindingCache_->Add(path);
    return true;
}

PathPtr AStar::FindPath(IWaypoint* start, IWaypoint* goal) {
    if (start == nullptr) {
        throw platform::core::ArgumentNullError("start");
    }
    if (goal == nullptr) {
        throw platform::core::ArgumentNullError("goal");
    }
    records_.Clear();
    candidates_.clear();
    goalPosition_ = goal->Position();
    records_.InsertOrAssign(
        start, SearchRecord{nullptr, false, 0.0f, SquaredDistance(start->Position(), goalPosition_)});
    // When start and goal are the same, Search succeeds at once and the path holds that one
    // waypoint.
    return Search(goal, start) ? CompilePath(goal) : nullptr;
}

bool AStar::Search(IWaypoint* goal, IWaypoint* node) {
    SearchRecord& record = *records_.Find(node);
    record.Closed = true;
    if (node == goal) {
        return true;
    }
    const std::size_t begin = candidates_.size();
    // The distance is passed by value, so nothing relies on the record reference once ProcessNode
    // inserts records.
    ProcessNode(node, record.DistanceFromStart);
    const std::size_t end = candidates_.size();
    // Deeper levels push above `end` and shrink back to their own start, so this level's range
    // stays put (indices only: the vector may reallocate).
    for (std::size_t i = begin; i < end; ++i) {
        if (Search(goal, candidates_[i].waypoint)) {
            candidates_.resize(begin);
            return true;
        }
    }
    // Nothing below led to the goal; dropping this level's range gives the caller back the list it
    // had.
    candidates_.resize(begin);
    return false;
}

void AStar::ProcessNode(IWaypoint* node, float nodeDistance) {
    const platform::core::Vector3 nodePosition = node->Position();
    const std::size_t begin = candidates_.size();

    for (IWaypoint* connection : node->Connections()) {
        if (!connection->Traversable()) {
            continue;
        }
        const SearchRecord* known = records_.Find(connection);
        if (known != nullptr && known->Closed) {
            continue;
        }
        // Only this node's own range is checked; the same waypoint may rightly stand in the range
        // of an outer level.
        for (std::size_t i = begin; i < candidates_.size(); ++i) {
            if (candidates_[i].waypoint == connection) {
                throw platform::core::ArgumentError(
                    "An item with the same key has already been added. Key: " + connection->Name() +
                    " (listed twice in the connections of " + node->Name() + ")");
            }
        }
        const platform::core::Vector3 position = connection->Position();
        const SearchRecord record{node, false, nodeDistance + SquaredDistance(nodePosition, position),
                                  SquaredDistance(position, goalPosition_)};
        candidates_.push_back(Candidate{connection, record, known != nullptr,
                                        known != nullptr ? known->DistanceFromStart : 0.0f});
    }

    // Keep rule, then write the kept records.
    const auto kept = std::remove_if(
        candidates_.begin() + static_cast<std::ptrdiff_t>(begin), candidates_.end(),
        [](const Candidate& c) { return c.known && c.knownDistance < c.record.DistanceFromStart; });
    // With a known cost of 25, a new cost of 30 is dropped, while 25 or 20 is kept and replaces
    // the record.
    candidates_.erase(kept, candidates_.end());
    for (std::size_t i = begin; i < candidates_.size(); ++i) {
        records_.InsertOrAssign(candidates_[i].waypoint, candidates_[i].record);
    }

    // Best estimate first; equal estimates keep connection order (insertion sort is stable and
    // the lists are a handful long).
    for (std::size_t i = begin + 1; i < candidates_.size(); ++i) {
        // Estimates 30, 20, 30 become 20, 30, 30, with the two 30s in their old order.
        Candidate moving = candidates_[i];
        std::size_t j = i;
        while (j > begin &&
               candidates_[j - 1].record.EstimatedDistance() > moving.record.EstimatedDistance()) {
            candidates_[j] = candidates_[j - 1];
            --j;
        }
        candidates_[j] = moving;
    }
}

PathPtr AStar::CompilePath(IWaypoint* goal) {
    std::vector<IWaypoint*> walk;
    // The start's record has no parent, which ends the loop; the list runs from goal to start
    // until reversed.
    for (IWaypoint* waypoint = goal; waypoint != nullptr; waypoint = records_.Find(waypoint)->Parent) {
        walk.push_back(waypoint);
    }
    std::reverse(walk.begin(), walk.end());
    return std::make_shared<const Path>(std::move(walk));
}

}  // namespace corvalla::actors::pathfinding
