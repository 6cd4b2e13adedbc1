/*
 * Supplies a minimal waypoint graph for search tests. Tests add waypoints, link them, may close
 * some through the public flag, and compare the found path by names.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "actors/waypoints/IWaypoint.h"

namespace corvalla::actors::pathfinding::testing {

// A bare waypoint that counts how often the search asked for its connections.
class TestWaypoint : public waypoints::IWaypoint {
public:
    TestWaypoint(std::string name, platform::core::Vector3 position)
        : name_(std::move(name)), position_(position) {}

    bool Traversable() const override { return traversable; }
    platform::core::Vector3 Position() const override { return position_; }
    const std::vector<IWaypoint*>& Connections() const override {
        ++connectionReads;
        return connections;
    }
    waypoints::IWorldLocation* WorldLocation() const override { return nullptr; }
    waypoints::IInteractionPoint* InteractionPoint() const override { return nullptr; }
    const std::string& Name() const override { return name_; }

    bool traversable = true;
    std::vector<IWaypoint*> connections;
    // Mutable because the search reads connections through a const method, which still has to
    // count.
    mutable int connectionReads = 0;

private:
    std::string name_;
    platform::core::Vector3 position_;
};

class TestGraph {
public:
    TestWaypoint& Add(const std::string& name, float x, float y) {
        return nodes_.emplace_back(name, platform::core::Vector3{x, y});
    }

    // Links both ways, in call order.
    static void Link(TestWaypoint& a, TestWaypoint& b) {
        a.connections.push_back(&b);
        b.connections.push_back(&a);
    }

private:
    // A deque keeps references valid when it grows at the end. Add hands out references and
    // connections store raw pointers, and a vector would break both when it reallocates.
    std::deque<TestWaypoint> nodes_;
};

inline std::vector<std::string> Names(const Path& path) {
    std::vector<std::string> names;
    // Walks the path from start to goal, so the names come out in walking order.
    for (const waypoints::IWaypoint* waypoint : path) {
        names.push_back(waypoint->Name());
    }
    return names;
}

}  // namespace corvalla::actors::pathfinding::testing
