#pragma once

#include <memory>
#include <vector>

#include "actors/layout/AreaAnchor.h"
#include "actors/layout/Bounds.h"
#include "actors/layout/StreetLane.h"
#include "actors/layout/TableSpot.h"
#include "actors/waypoints/WaypointGraph.h"

namespace corvalla::actors::layout {

// The restaurant's floor as authored in data/world/layout.json: the waypoint graph with its
// named places and interaction spots, and the anchors the world view places its art at.
// Positions are world units, x right and y up, the street at the bottom.
struct WorldLayout {
    platform::core::Vector2 size;  // the part of the world the camera shows at most
    Bounds building;               // the restaurant's outer walls
    std::vector<AreaAnchor> areas;
    std::vector<TableSpot> tables;  // in grid order
    StreetLane leftStreet;
    StreetLane rightStreet;
    platform::core::Vector3 entranceDoor;
    std::vector<platform::core::Vector3> nightLights;
    std::shared_ptr<waypoints::WaypointGraph> graph;

    // The area of that AreaType value, or null.
    const AreaAnchor* FindArea(int areaType) const {
        for (const AreaAnchor& area : areas) {
            if (area.areaType == areaType) {
                return &area;
            }
        }
        return nullptr;
    }
};

}  // namespace corvalla::actors::layout
