/*
 * Tests loading of the world layout, both the shipped JSON file and broken variants of it. Good
 * data is checked for what other parts build on: matching table order and a path from the entry to
 * each waypoint and back. Bad data comes either from a small handwritten document full of
 * structural mistakes or from the shipped document with one edit per case. The loader collects its
 * problems into one LayoutError, which ProblemsOf turns into a list to search.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "actors/layout/LayoutError.h"
#include "actors/layout/LayoutNames.h"
#include "actors/layout/WorldLayoutLoader.h"
#include "actors/pathfinding/AStar.h"
#include "actors/pathfinding/PathfindingCache.h"
#include "actors/waypoints/WaypointSelectionModel.h"

namespace corvalla::actors::layout {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using waypoints::Interaction;
using waypoints::WorldLocation;

// The build has to define CORVALLA_SOURCE_DIR; with it the file is found whatever directory the
// tests run from.
const std::string kShippedPath = std::string(CORVALLA_SOURCE_DIR) + "/data/world/layout.json";

// Parses the file anew on each call, so a caller may damage its copy without affecting the next
// case.
json ShippedDocument() {
    std::ifstream file(kShippedPath);
    return json::parse(file);
}

// Returns a reference into the document, so edits take effect in place. It is good only until the
// waypoint list is changed by adding or erasing. An unknown id throws, so renaming a waypoint in
// the shipped file fails here with its name.
json& WaypointEntry(json& document, const std::string& id) {
    for (json& entry : document["waypoints"]) {
        if (entry["id"] == id) {
            return entry;
        }
    }
    throw std::runtime_error("no waypoint " + id + " in the shipped layout");
}

// Every problem the loader finds in the document, empty when it loads.
std::vector<std::string> ProblemsOf(const json& document) {
    // Only LayoutError is turned into a list; any other exception passes through and fails the
    // test.
    try {
        WorldLayoutLoader::FromJson(document);
    } catch (const LayoutError& error) {
        return error.Problems();
    }
    return {};
}

TEST(WorldLayoutLoaderTest, ShippedLayoutPassesEveryCheck) {
    // Loading throws if there is any problem, so getting past this line is already the main check.
    const WorldLayout layout = WorldLayoutLoader::LoadFile(kShippedPath);

    const waypoints::WaypointSelectionModel selection(layout.graph);
    // Table spots and table waypoints come out in the same order, so the world view's spots
    // and the dining room's waypoints pair up alike.
    const auto& tableWaypoints = selection.GetAll(Interaction::Table);
    // Has to be an ASSERT, because the loop uses one index for both lists and would run past the
    // end of a shorter one.
    ASSERT_EQ(tableWaypoints.size(), layout.tables.size());
    for (std::size_t i = 0; i < layout.tables.size(); ++i) {
        EXPECT_EQ(tableWaypoints[i], layout.tables[i].waypoint);
    }
    EXPECT_EQ(layout.tables.front().tableType, LayoutNames::kSmallTable);
    EXPECT_NE(layout.FindArea(LayoutNames::kPower), nullptr);
    // This count is tied to the shipped file and has to change along with it.
    EXPECT_EQ(layout.nightLights.size(), 6u);
}

TEST(WorldLayoutLoaderTest, EverySpotOfTheShippedLayoutHasAPathThereAndBack) {
    const WorldLayout layout = WorldLayoutLoader::LoadFile(kShippedPath);
    const waypoints::WaypointSelectionModel selection(layout.graph);
    pathfinding::AStar search(std::make_shared<pathfinding::PathfindingCache>());
    waypoints::IWaypoint* entry = selection.FindFreeWaypoint(WorldLocation::WorldEntry);
    ASSERT_NE(entry, nullptr);

    // Covers all waypoints of the graph, not only those with a spot, and searches both directions
    // separately, so a one-way gap would show up. The entry itself is included, so a path from a
    // waypoint to itself must be found as well.
    for (waypoints::IWaypoint* waypoint : layout.graph->GetWaypoints()) {
        pathfinding::PathPtr there;
        pathfinding::PathPtr back;
        EXPECT_TRUE(search.TryFindPath(entry, waypoint, there)) << waypoint->Name();
        EXPECT_TRUE(search.TryFindPath(waypoint, entry, back)) << waypoint->Name();
    }
}

TEST(WorldLayoutLoaderTest, StructuralMistakesAreAllNamed) {
    // One document holds many mistakes at once because the loader must name them all instead of
    // stopping at the first. The link list a, b, a is a chain of the pairs a-b and b-a; a link
    // counts in both directions, so the second pair is a duplicate.
    const json document = json::parse(R"({
        "size": [10, 18], "building": [0, 3, 10, 18], "entranceDoor": [5, 3],
        "streets": {"left": {"start": [11, 1], "end": [-1, 1]}, "right": {"start": [-1, 0.5]}},
        "nightLights": [[1, 2], [3]],
        "areas": [{"area": "Lobby", "bounds": [3, 3, 7, 6]}, {"area": "Lobby", "bounds": [3, 3, 7, 6]},
                  {"area": "Garden", "bounds": [0, 0, 1, 1]}],
        "waypoints": [
            {"id": "a", "at": [0, 0]},
            {"id": "a", "at": [1, 0]},
            {"id": "b", "at": [2, 0], "spot": {"kind": "Table", "anchors": [{"offset": [0, 0], "facing": "Rigth"}]}},
            {"id": "c", "at": [3, 0], "spot": {"kind": "Cook", "anchors": []}},
            {"id": "d", "at": [4, 0], "location": "Backdoor"}
        ],
        "links": [["a", "b", "a"], ["b", "zz"], ["c", "c"], ["d"]]
    })");

    const auto problems = ProblemsOf(document);

    // Each text only has to occur within some reported problem, so further problems do no harm.
    // Positions count from zero: nightLights[1] is the second light.
    for (const char* expected :
         {"streets.right: missing \"end\"", "nightLights[1]: expected a position",
          "area Lobby is listed twice", "unknown area \"Garden\"", "waypoint 'a': id is used twice",
          "unknown facing \"Rigth\"", "a Table spot needs \"table\"",
          "waypoint 'c': a spot needs at least one anchor", "unknown location \"Backdoor\"",
          "duplicate link between 'b' and 'a'", "unknown waypoint 'zz'", "'c' is linked to itself",
          "links[3]: a link is a list"}) {
        EXPECT_THAT(problems, ::testing::Contains(HasSubstr(expected))) << expected;
    }
}

TEST(WorldLayoutLoaderTest, LayoutsTheGameCannotUseAreRefusedWithTheReason) {
    struct Case {
        const char* name;
        std::function<void(json&)> breakIt;
        std::string expected;
    };
    // Each edit breaks one rule of the shipped layout, and the expected texts depend on its
    // content. Turning one of 5 stoves into a Host spot leaves 4, and taking one of 4 anchors from
    // a big table leaves 3 seats. The last case erases the final area, so it relies on Power
    // standing at the end of the list.
    const std::vector<Case> cases = {
        {"spot cut off",
         [](json& d) {
             auto& links = d["links"];
             for (auto it = links.begin(); it != links.end(); ++it) {
                 // Matches the first link whose second entry is the window.
                 if ((*it)[1] == "office.window") {
                     links.erase(it);
                     // Erasing invalidates the iterator, so the loop has to end here.
                     break;
                 }
             }
         },
         "'office.window' cannot be reached from the world entry 'street.entry'"},
        {"spot blocked", [](json& d) { WaypointEntry(d, "kitchen.stove.5")["traversable"] = false; },
         "'kitchen.stove.5' cannot be reached from the world entry"},
        {"too few stoves", [](json& d) { WaypointEntry(d, "kitchen.stove.5")["spot"]["kind"] = "Host"; },
         "4 Cook spots, at least 5 needed"},
        {"stove in the lobby", [](json& d) { WaypointEntry(d, "lobby.host.1")["spot"]["kind"] = "Cook"; },
         "Cook spot 'lobby.host.1' lies outside the Kitchen area"},
        {"big table with too few seats",
         [](json& d) { WaypointEntry(d, "dining.table.big.4")["spot"]["anchors"].erase(0); },
         "table 'dining.table.big.4' is Big but has 3 seats; Big tables seat 4"},
        {"third small table",
         [](json& d) { WaypointEntry(d, "dining.table.big.4")["spot"]["table"]["type"] = "Small"; },
         "table 'dining.table.big.4' is Small but has 4 seats"},
        {"VIP spots swapped",
         [](json& d) {
             auto& list = d["waypoints"];
             // Taken as a copy, because the erase below would leave a reference pointing at
             // another entry.
             json outside = WaypointEntry(d, "vip.outside");
             list.erase(std::find(list.begin(), list.end(), outside));
             // Moving the entry to the end makes 'vip.inside' the first InstantCash spot. The
             // order of the waypoint list therefore carries meaning and must be kept when the file
             // is edited.
             list.push_back(outside);
         },
         "first InstantCash spot 'vip.inside' must be outside the building"},
        {"small toilet", [](json& d) { WaypointEntry(d, "restroom.toilet.2")["spot"]["anchors"].erase(3); },
         "toilet 'restroom.toilet.2' holds 3 persons; groups of up to 4 must fit"},
        {"entry indoors",
         [](json& d) {
             WaypointEntry(d, "street.entry")["at"] = json::array({5.0, 4.0});
         },
         "WorldEntry 'street.entry' lies inside the building"},
        {"no kitchen staff entry", [](json& d) { WaypointEntry(d, "kitchen.center").erase("location"); },
         "no waypoint is marked StaffEntryKitchen"},
        {"no power room", [](json& d) { d["areas"].erase(d["areas"].size() - 1); }, "missing area Power"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts again from the shipped data, so the edits of the cases do not add up.
        json document = ShippedDocument();
        c.breakIt(document);

        // An edit may cause further problems besides the expected one, so the list only has to
        // contain it.
        EXPECT_THAT(ProblemsOf(document), ::testing::Contains(HasSubstr(c.expected)));
    }
}

TEST(WorldLayoutLoaderTest, UnreadableFilesNameTheirSource) {
    // ThrowsMessage needs something it can call, so the load is wrapped in a lambda and runs
    // inside the matcher. The text fixes the whole report: the source, a count of one problem and
    // the reason.
    EXPECT_THAT([] { WorldLayoutLoader::LoadFile("data/world/no-such-layout.json"); },
                ::testing::ThrowsMessage<LayoutError>(
                    HasSubstr("no-such-layout.json is broken (1 problem):\n  - the file cannot be opened")));
    // The text breaks off inside an array. There is no file here, so the name passed as the last
    // argument is what the message gives as the source.
    EXPECT_THAT([] { WorldLayoutLoader::FromText("{\"size\": [10,", {}, "cut.json"); },
                ::testing::ThrowsMessage<LayoutError>(
                    HasSubstr("cut.json is broken (1 problem):\n  - not valid JSON")));
}

}  // namespace
}  // namespace corvalla::actors::layout
