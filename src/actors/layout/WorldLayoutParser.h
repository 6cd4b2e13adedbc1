#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "actors/layout/WorldLayout.h"

namespace corvalla::actors::layout {

// Turns the layout document into a WorldLayout. It reads on past a bad entry so that one pass
// names every structural problem (missing or mistyped fields, unknown names, duplicate ids or
// links); the layout it returns is only usable when no problem was added.
//
// Document shape (positions are [x, y] or [x, y, z] in world units):
//   size [w, h]; building [left, bottom, right, top]
//   areas: [{area: AreaType name, bounds: [l, b, r, t]}]
//   entranceDoor [x, y]; streets {left: {start, end}, right: {start, end}}; nightLights [[x, y]]
//   waypoints: [{id, at, traversable?, location?: WorldLocation name,
//                spot?: {kind: Interaction name, table?: {type: TableType name, offset},
//                        anchors: [{offset, facing: FacingDirection name, sortingOrder?}]}}]
//   links: [[id, id, ...]]: each chain links consecutive waypoints both ways, once per pair
// Spot anchors and the table position are offsets from their waypoint, so moving a waypoint
// moves its seats and its table with it.
class WorldLayoutParser {
public:
    static WorldLayout Parse(const nlohmann::json& document, std::vector<std::string>& problems);
};

}  // namespace corvalla::actors::layout
