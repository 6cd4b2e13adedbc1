/*
 * Gathers every broken layout rule as a line of text instead of stopping at the first. The
 * waypoints of the graph are first indexed by place and by interaction kind, in graph order; the
 * checks then compare those two indexes, the areas, the tables and the building rectangle with the
 * required numbers. All of them append to one shared problem list, which is handed out at the end.
 * A check that needs an area or the world entry skips quietly when it is absent, because an
 * earlier check has already named it.
 */
#include "actors/layout/WorldLayoutValidator.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "actors/layout/LayoutNames.h"
#include "actors/waypoints/Interaction.h"
#include "actors/waypoints/WorldLocation.h"

namespace corvalla::actors::layout {

using waypoints::Interaction;
using waypoints::IWaypoint;
using waypoints::WorldLocation;
namespace Names = LayoutNames;

namespace {

std::string_view KindName(Interaction kind) {
    return waypoints::InteractionExtensions::ToString(kind);
}
std::string_view PlaceName(WorldLocation place) {
    return waypoints::WorldLocationExtensions::ToString(place);
}

// The room every kind of spot belongs to; InstantCash spots have rules of their own.
std::optional<int> AreaOf(Interaction kind) {
    switch (kind) {
        case Interaction::Table:
        case Interaction::FoodPickUp:
            return Names::kDining;
        case Interaction::Toilet:
        case Interaction::WashBasin:
        case Interaction::ToiletQueue:
            return Names::kBathroom;
        case Interaction::Cook:
            return Names::kKitchen;
        case Interaction::WaitForShiftEnd:
            return Names::kCleaning;
        case Interaction::Host:
        case Interaction::LobbyQueue:
            return Names::kLobby;
        case Interaction::Manage:
            return Names::kOffice;
        // InstantCash ends up here, and CheckSpotAreas skips a kind without a room.
        default:
            return std::nullopt;
    }
}

std::optional<int> AreaOf(WorldLocation place) {
    switch (place) {
        case WorldLocation::StaffEntryLobby:
            return Names::kLobby;
        case WorldLocation::StaffEntryDining:
            return Names::kDining;
        case WorldLocation::StaffEntryKitchen:
            return Names::kKitchen;
        case WorldLocation::StaffEntryCleaning:
            return Names::kCleaning;
        // For a place, no area is itself a rule: CheckPlaceArea then demands a position outside
        // the building, as for WorldEntry and TutorialActorEntry.
        default:
            return std::nullopt;
    }
}

// Serves one run over one layout. It keeps references to the layout and the requirements, so both
// must outlive it.
class Validator {
public:
    // Needs a layout whose graph is set. A waypoint with both a place and a spot enters both maps;
    // one with neither is a mere path point and enters none.
    Validator(const WorldLayout& layout, const LayoutRequirements& requirements)
        : layout_(layout), requirements_(requirements) {
        for (IWaypoint* waypoint : layout_.graph->GetWaypoints()) {
            if (const auto* place = waypoint->WorldLocation()) {
                places_[place->Location()].push_back(waypoint);
            }
            if (const auto* point = waypoint->InteractionPoint()) {
                spots_[point->Interaction()].push_back(waypoint);
            }
        }
    }

    std::vector<std::string> Run() {
        CheckAreas();
        CheckPlaces();
        CheckSpotCounts();
        CheckTables();
        CheckGroupSpots();
        CheckSpotAreas();
        CheckInstantCash();
        CheckReachability();
        // Moving the member out avoids a copy but leaves the list spent, so Run is meant to be
        // called once per Validator.
        return std::move(problems_);
    }

private:
    template <typename... Args>
    void Problem(fmt::format_string<Args...> format, Args&&... args) {
        problems_.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // Looks up with find rather than operator[], so the method stays const and adds no empty kinds
    // to the map. An absent kind gives a shared empty list, which lets callers count or loop
    // without a check.
    const std::vector<IWaypoint*>& Spots(Interaction kind) const {
        static const std::vector<IWaypoint*> none;
        const auto it = spots_.find(kind);
        return it == spots_.end() ? none : it->second;
    }

    void CheckAreas() {
        for (int area : {Names::kDining, Names::kCleaning, Names::kKitchen, Names::kLobby, Names::kPower,
                         Names::kOffice, Names::kBathroom}) {
            if (layout_.FindArea(area) == nullptr) {
                Problem("missing area {}", Names::AreaTypeName(area));
            }
        }
    }

    void CheckPlaces() {
        for (WorldLocation place : {WorldLocation::WorldEntry, WorldLocation::StaffEntryLobby,
                                    WorldLocation::StaffEntryDining, WorldLocation::StaffEntryKitchen,
                                    WorldLocation::StaffEntryCleaning, WorldLocation::TutorialActorEntry}) {
            const auto it = places_.find(place);
            if (it == places_.end()) {
                Problem("no waypoint is marked {}", PlaceName(place));
                continue;
            }
            // Several waypoints may share a place, and each of them has to satisfy its area rule.
            for (const IWaypoint* waypoint : it->second) {
                CheckPlaceArea(place, *waypoint);
            }
        }
        // None counts as a mark here, unlike a waypoint with no location at all. Only the first
        // such waypoint is named, however many there are.
        if (places_.contains(WorldLocation::None)) {
            Problem("waypoint '{}' is marked with location None",
                    places_.at(WorldLocation::None).front()->Name());
        }
    }

    // A place with a room must lie in that room's bounds; a place without one must lie outside the
    // building rectangle.
    void CheckPlaceArea(WorldLocation place, const IWaypoint& waypoint) {
        if (const auto area = AreaOf(place)) {
            ExpectInside(waypoint, *area, PlaceName(place));
        } else if (layout_.building.Contains(waypoint.Position())) {
            Problem("{} '{}' lies inside the building; it must be out on the street", PlaceName(place),
                    waypoint.Name());
        }
    }

    // Surplus spots are fine and a need of zero always passes. With 2 spots found and 3 needed one
    // problem is added; with 3 or 4 found, none.
    void ExpectAtLeast(Interaction kind, int needed, std::string_view why) {
        const int found = static_cast<int>(Spots(kind).size());
        if (found < needed) {
            Problem("{} {} spots, at least {} needed ({})", found, KindName(kind), needed, why);
        }
    }

    void CheckSpotCounts() {
        ExpectAtLeast(Interaction::FoodPickUp, requirements_.maxWaiters, "a post for every waiter");
        ExpectAtLeast(Interaction::Cook, requirements_.maxChefs, "a stove for every chef");
        ExpectAtLeast(Interaction::Host, requirements_.maxHosts, "a desk place for every host");
        ExpectAtLeast(Interaction::WaitForShiftEnd, requirements_.maxCleaners,
                      "a shift-end place for every cleaner");
        ExpectAtLeast(Interaction::Manage, requirements_.minManageSpots, "the manager strolls between them");
        ExpectAtLeast(Interaction::Toilet, requirements_.toiletStalls, "one per toilet stall");
        ExpectAtLeast(Interaction::WashBasin, requirements_.washBasins, "one per wash basin");
        ExpectAtLeast(Interaction::LobbyQueue, 1, "guests queue for the host");
        ExpectAtLeast(Interaction::ToiletQueue, 1, "guests queue for a toilet");
        // The count must match exactly, since CheckInstantCash looks only at the first two spots
        // and would not notice a surplus one.
        const int vipSpots = static_cast<int>(Spots(Interaction::InstantCash).size());
        if (vipSpots != requirements_.instantCashSpots) {
            Problem("{} InstantCash spots, exactly {} needed (outside first, then inside)", vipSpots,
                    requirements_.instantCashSpots);
        }
    }

    // Counts only tables of the right type that also have the right seats. If 4 small tables with
    // 2 seats are needed and one of 4 has 3 seats, that table gets its own line and the count line
    // reports 3 found.
    void CheckTables() {
        struct Need {
            int type;
            int count;
            int seats;
        };
        for (const Need need :
             {Need{Names::kSmallTable, requirements_.smallTables, requirements_.smallTableSeats},
              Need{Names::kBigTable, requirements_.bigTables, requirements_.bigTableSeats}}) {
            int found = 0;
            for (const TableSpot& table : layout_.tables) {
                if (table.tableType != need.type) {
                    continue;
                }
                // Relies on every table's waypoint having an interaction point; its slots are the
                // seats.
                const int seats = table.waypoint->InteractionPoint()->SlotAmount();
                if (seats == need.seats) {
                    ++found;
                } else {
                    Problem("table '{}' is {} but has {} seats; {} tables seat {}", table.waypoint->Name(),
                            table.typeName, seats, table.typeName, need.seats);
                }
                // Tests the table's own position, which is separate from its waypoint. The
                // waypoint and seat anchors of Table spots are tested by CheckSpotAreas.
                const AreaAnchor* dining = layout_.FindArea(Names::kDining);
                if (dining != nullptr && !dining->bounds.Contains(table.position)) {
                    Problem("table '{}' stands outside the Dining area", table.waypoint->Name());
                }
            }
            if (found != need.count) {
                Problem("{} {} tables with {} seats, exactly {} needed (one per table of a new game)", found,
                        Names::TableTypeName(need.type), need.seats, need.count);
            }
        }
    }

    // Toilets are found by group size: a toilet too small for the largest group is never used by it.
    void CheckGroupSpots() {
        for (const IWaypoint* toilet : Spots(Interaction::Toilet)) {
            const int slots = toilet->InteractionPoint()->SlotAmount();
            // More slots than needed are accepted, unlike seats at tables: with a largest group of
            // 4, a toilet with 3 slots is a problem and one with 5 is not.
            if (slots < requirements_.LargestGroup()) {
                Problem("toilet '{}' holds {} persons; groups of up to {} must fit", toilet->Name(), slots,
                        requirements_.LargestGroup());
            }
        }
    }

    void CheckSpotAreas() {
        for (const auto& [kind, waypoints] : spots_) {
            const auto area = AreaOf(kind);
            if (!area) {
                continue;
            }
            for (const IWaypoint* waypoint : waypoints) {
                ExpectInside(*waypoint, *area, fmt::format("{} spot", KindName(kind)));
            }
        }
    }

    // Tests the waypoint and, if it has a spot, its anchors too, so a waypoint can add up to two
    // lines. A waypoint may lie inside while one of its seats sticks out of the room.
    void ExpectInside(const IWaypoint& waypoint, int area, std::string_view what) {
        const AreaAnchor* anchor = layout_.FindArea(area);
        if (anchor == nullptr) {
            return;  // reported as a missing area
        }
        if (!anchor->bounds.Contains(waypoint.Position())) {
            Problem("{} '{}' lies outside the {} area", what, waypoint.Name(), anchor->name);
        }
        const waypoints::IInteractionPoint* point = waypoint.InteractionPoint();
        if (point == nullptr) {
            return;
        }
        for (const waypoints::InteractionAnchor& slot : point->GetSlots()) {
            if (!anchor->bounds.Contains(slot.Anchor())) {
                Problem("{} '{}' has an anchor outside the {} area", what, waypoint.Name(), anchor->name);
                // One line per waypoint is enough, however many anchors lie outside.
                break;
            }
        }
    }

    // Which spot is first or second follows from the order of waypoints in the graph, so
    // reordering them can break this rule. The size tests only guard the indexing; a wrong number
    // is reported by CheckSpotCounts.
    void CheckInstantCash() {
        const auto& spots = Spots(Interaction::InstantCash);
        if (spots.size() >= 1 && layout_.building.Contains(spots[0]->Position())) {
            Problem("first InstantCash spot '{}' must be outside the building", spots[0]->Name());
        }
        if (spots.size() >= 2 && !layout_.building.Contains(spots[1]->Position())) {
            Problem("second InstantCash spot '{}' must be inside the building", spots[1]->Name());
        }
    }

    // Walks follow connections into traversable waypoints; the start's own flag plays no part.
    void CheckReachability() {
        const auto entries = places_.find(WorldLocation::WorldEntry);
        if (entries == places_.end()) {
            return;  // reported as a missing place
        }
        // With several world entries only the first is the origin; the others are checked like any
        // other place.
        IWaypoint* entry = entries->second.front();
        const auto out = ReachableFrom(entry);
        const auto back = Reaching(entry);
        for (IWaypoint* waypoint : layout_.graph->GetWaypoints()) {
            // Path points without a place or spot may be dead ends, so they are not reported.
            if (waypoint == entry ||
                (waypoint->WorldLocation() == nullptr && waypoint->InteractionPoint() == nullptr)) {
                continue;
            }
            // Both directions are tested because connections are directed and the traversable flag
            // counts only on entering. For a chain entry, A, B where A is not traversable and both
            // carry spots, A fails only this test, while B fails both.
            if (!out.contains(waypoint)) {
                Problem("'{}' cannot be reached from the world entry '{}'", waypoint->Name(), entry->Name());
            }
            if (!back.contains(waypoint)) {
                Problem("the world entry '{}' cannot be reached from '{}'", entry->Name(), waypoint->Name());
            }
        }
    }

    // Depth-first search along connections. Inserting into the seen set succeeds once per
    // waypoint, so loops in the graph end; a waypoint that is not traversable never enters the
    // set, unless it is the start.
    static std::unordered_set<IWaypoint*> ReachableFrom(IWaypoint* start) {
        std::unordered_set<IWaypoint*> seen{start};
        std::vector<IWaypoint*> open{start};
        while (!open.empty()) {
            IWaypoint* node = open.back();
            open.pop_back();
            for (IWaypoint* next : node->Connections()) {
                if (next->Traversable() && seen.insert(next).second) {
                    open.push_back(next);
                }
            }
        }
        return seen;
    }

    // Searches backwards from the goal over reversed connections, so one pass finds every waypoint
    // that can walk to it instead of one search per waypoint.
    std::unordered_set<IWaypoint*> Reaching(IWaypoint* goal) const {
        std::unordered_map<IWaypoint*, std::vector<IWaypoint*>> incoming;
        for (IWaypoint* node : layout_.graph->GetWaypoints()) {
            for (IWaypoint* next : node->Connections()) {
                incoming[next].push_back(node);
            }
        }
        std::unordered_set<IWaypoint*> seen{goal};
        // No walk can step into a goal that is not traversable, so only the goal itself counts as
        // reaching it.
        if (!goal->Traversable()) {
            return seen;
        }
        std::vector<IWaypoint*> open{goal};
        while (!open.empty()) {
            IWaypoint* node = open.back();
            open.pop_back();
            for (IWaypoint* previous : incoming[node]) {
                // Any waypoint may start a walk; only traversable ones may be walked through.
                if (seen.insert(previous).second && previous->Traversable()) {
                    open.push_back(previous);
                }
            }
        }
        return seen;
    }

    const WorldLayout& layout_;
    const LayoutRequirements& requirements_;
    // Both maps hold pointers without owning them. A key exists only once a waypoint was added
    // under it, which is why front() on a found entry needs no empty check.
    std::map<WorldLocation, std::vector<IWaypoint*>> places_;
    std::map<Interaction, std::vector<IWaypoint*>> spots_;
    std::vector<std::string> problems_;
};

}  // namespace

// Each call builds a fresh Validator, so no problems carry over between calls.
std::vector<std::string> WorldLayoutValidator::Check(const WorldLayout& layout,
                                                     const LayoutRequirements& requirements) {
    return Validator(layout, requirements).Run();
}

}  // namespace corvalla::actors::layout
