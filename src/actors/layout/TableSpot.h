#pragma once

#include <string>

#include "actors/waypoints/Waypoint.h"

namespace corvalla::actors::layout {

// Where a dining table stands, together with the waypoint whose interaction point holds its
// seats. Both come from one authored entry, so table and seats cannot drift apart; the spots of
// a table type keep the order of their waypoints in the grid.
struct TableSpot {
    int tableType = 0;  // a value of the world's TableType (Small 0, Big 1)
    std::string typeName;
    platform::core::Vector3 position;
    waypoints::Waypoint* waypoint = nullptr;
};

}  // namespace corvalla::actors::layout
