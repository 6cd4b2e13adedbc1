/*
 * Turns the layout document into a WorldLayout and collects faults on the way instead of stopping
 * at the first. Reader fetches single fields, checks their shape and notes what is wrong; Parser
 * walks the sections and fills the layout with the values that came through. Waypoints must be
 * read before links, which look them up by id in the graph. A badly shaped field leaves a gap in
 * the result, so the caller must look at the problem list before using the layout.
 */
#include "actors/layout/WorldLayoutParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "actors/layout/LayoutNames.h"
#include "actors/waypoints/Interaction.h"
#include "actors/waypoints/WorldLocation.h"
#include "foundation/extensions/EnumHelper.h"
#include "foundation/extensions/FacingDirection.h"

namespace corvalla::actors::layout {

using nlohmann::json;
using platform::core::Vector2;
using platform::core::Vector3;
using waypoints::Interaction;
using waypoints::InteractionAnchor;
using waypoints::Waypoint;

namespace {

// Reads fields of one document, noting what is wrong with the context it was found in.
class Reader {
public:
    explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

    void Problem(const std::string& context, const std::string& what) {
        problems_.push_back(context + ": " + what);
    }

    // Null means the field is absent or the parent is no object. Absence is noted only for a
    // required field, a parent of the wrong type in both cases. The pointer leads into the
    // document and lives as long as it does.
    const json* Field(const json& object, const char* key, const std::string& context, bool required = true) {
        if (!object.is_object()) {
            Problem(context, "expected an object");
            return nullptr;
        }
        const auto it = object.find(key);
        if (it == object.end()) {
            if (required) {
                Problem(context, fmt::format("missing \"{}\"", key));
            }
            return nullptr;
        }
        return &*it;
    }

    std::optional<Vector3> Position(const json* value, const std::string& context) {
        // Field has already noted why the value is missing, so nothing is added and one fault
        // gives one problem.
        if (value == nullptr) {
            return std::nullopt;
        }
        // The size is tested first, so the indexing below stays within the list.
        const bool shaped =
            value->is_array() && (value->size() == 2 || value->size() == 3) &&
            std::all_of(value->begin(), value->end(), [](const json& v) { return v.is_number(); });
        if (!shaped) {
            Problem(context, "expected a position [x, y] or [x, y, z], got " + value->dump());
            return std::nullopt;
        }
        // With two numbers z is 0: [3, 2] becomes (3, 2, 0).
        const float z = value->size() == 3 ? (*value)[2].get<float>() : 0.0f;
        return Vector3{(*value)[0].get<float>(), (*value)[1].get<float>(), z};
    }

    std::optional<Vector3> Position(const json& object, const char* key, const std::string& context) {
        return Position(Field(object, key, context), fmt::format("{} \"{}\"", context, key));
    }

    std::optional<Bounds> Rect(const json& object, const char* key, const std::string& context) {
        const json* value = Field(object, key, context);
        if (value == nullptr) {
            return std::nullopt;
        }
        const bool shaped =
            value->is_array() && value->size() == 4 &&
            std::all_of(value->begin(), value->end(), [](const json& v) { return v.is_number(); });
        if (!shaped) {
            Problem(context,
                    fmt::format("\"{}\" must be [left, bottom, right, top], got {}", key, value->dump()));
            return std::nullopt;
        }
        const Bounds bounds{(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(),
                            (*value)[3].get<float>()};
        // Equal edges are refused too: [2, 0, 2, 5] has left 2 and right 2, so no width.
        if (bounds.left >= bounds.right || bounds.bottom >= bounds.top) {
            Problem(context, fmt::format("\"{}\" {} is empty or inverted", key, value->dump()));
            return std::nullopt;
        }
        return bounds;
    }

    std::optional<std::string> Text(const json& object, const char* key, const std::string& context,
                                    bool required = true) {
        const json* value = Field(object, key, context, required);
        if (value == nullptr) {
            return std::nullopt;
        }
        // The type test must come first, because get<std::string>() throws on a value that is not
        // a string.
        if (!value->is_string() || value->get<std::string>().empty()) {
            Problem(context, fmt::format("\"{}\" must be a non-empty text, got {}", key, value->dump()));
            return std::nullopt;
        }
        return value->get<std::string>();
    }

    const json* Array(const json& object, const char* key, const std::string& context, bool required = true) {
        const json* value = Field(object, key, context, required);
        // A null result tells callers to skip the section; the reason is already noted, unless an
        // optional list is simply absent.
        if (value != nullptr && !value->is_array()) {
            Problem(context, fmt::format("\"{}\" must be a list", key));
            return nullptr;
        }
        return value;
    }

    // A name that `parse` turns into a value; reports an unknown name.
    template <typename Parse>
    auto Named(const json& object, const char* key, const std::string& context, Parse parse,
               bool required = true) -> decltype(parse(std::string_view{})) {
        // Text has noted a missing or empty name, so only a name that parse does not know is
        // reported below. parse must return an optional.
        const std::optional<std::string> name = Text(object, key, context, required);
        if (!name) {
            return std::nullopt;
        }
        auto value = parse(*name);
        if (!value) {
            Problem(context, fmt::format("unknown {} \"{}\"", key, *name));
        }
        return value;
    }

private:
    std::vector<std::string>& problems_;
};

// Serves for one run: the result is moved out of layout_ at the end.
class Parser {
public:
    Parser(const json& document, std::vector<std::string>& problems)
        : document_(document), reader_(problems) {}

    WorldLayout Run() {
        // Made before the first test, so even the layout returned for a wrong document has a
        // graph.
        layout_.graph = std::make_shared<waypoints::WaypointGraph>();
        if (!document_.is_object()) {
            reader_.Problem("layout", "the document must be an object");
            return std::move(layout_);
        }
        ReadFrame();
        ReadAreas();
        ReadWaypoints();
        ReadLinks();
        // layout_ is a member, so without the move it would be copied.
        return std::move(layout_);
    }

private:
    void ReadFrame() {
        if (auto size = reader_.Position(document_, "size", "layout")) {
            // A third number in "size" is accepted by Position and dropped here.
            layout_.size = size->XY();
        }
        if (auto building = reader_.Rect(document_, "building", "layout")) {
            layout_.building = *building;
        }
        if (auto door = reader_.Position(document_, "entranceDoor", "layout")) {
            layout_.entranceDoor = *door;
        }
        if (const json* streets = reader_.Field(document_, "streets", "layout")) {
            layout_.leftStreet = ReadLane(*streets, "left");
            layout_.rightStreet = ReadLane(*streets, "right");
        }
        if (const json* lights = reader_.Array(document_, "nightLights", "layout")) {
            for (std::size_t i = 0; i < lights->size(); ++i) {
                // List elements have no key, so the element goes straight to the pointer overload
                // with its index as context.
                if (auto light = reader_.Position(&(*lights)[i], fmt::format("nightLights[{}]", i))) {
                    layout_.nightLights.push_back(*light);
                }
            }
        }
    }

    StreetLane ReadLane(const json& streets, const char* side) {
        StreetLane lane;
        const std::string context = fmt::format("streets.{}", side);
        if (const json* value = reader_.Field(streets, side, "streets")) {
            // The zero vector only fills the gap; the problem already noted keeps the loader from
            // using the lane.
            lane.start = reader_.Position(*value, "start", context).value_or(Vector3{});
            lane.end = reader_.Position(*value, "end", context).value_or(Vector3{});
        }
        return lane;
    }

    void ReadAreas() {
        const json* areas = reader_.Array(document_, "areas", "layout");
        if (areas == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < areas->size(); ++i) {
            const json& entry = (*areas)[i];
            const std::string context = fmt::format("areas[{}]", i);
            // Both fields are read before either is tested, so an entry with two faults reports
            // both.
            const auto type = reader_.Named(entry, "area", context, LayoutNames::AreaType);
            const auto bounds = reader_.Rect(entry, "bounds", context);
            if (!type || !bounds) {
                continue;
            }
            // The first entry stays and the second is dropped. A second Kitchen at index 3 gives
            // "areas[3]: area Kitchen is listed twice".
            if (layout_.FindArea(*type) != nullptr) {
                reader_.Problem(context,
                                fmt::format("area {} is listed twice", LayoutNames::AreaTypeName(*type)));
                continue;
            }
            layout_.areas.push_back(
                AreaAnchor{*type, std::string(LayoutNames::AreaTypeName(*type)), *bounds, bounds->Centre()});
        }
    }

    void ReadWaypoints() {
        const json* entries = reader_.Array(document_, "waypoints", "layout");
        if (entries == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < entries->size(); ++i) {
            ReadWaypoint((*entries)[i], fmt::format("waypoints[{}]", i));
        }
    }

    // The context is taken by value because it is replaced once the id is known: "waypoints[4]"
    // becomes "waypoint 'door'", which is easier to find in the file.
    void ReadWaypoint(const json& entry, std::string context) {
        const std::optional<std::string> id = reader_.Text(entry, "id", context);
        if (id) {
            context = fmt::format("waypoint '{}'", *id);
        }
        const std::optional<Vector3> at = reader_.Position(entry, "at", context);
        if (!id || !at) {
            return;
        }
        // The first waypoint keeps the id; the location and spot of the second are not read.
        if (layout_.graph->Find(*id) != nullptr) {
            reader_.Problem(context, "id is used twice");
            return;
        }
        // Waypoints can be walked through unless the file says otherwise.
        bool traversable = true;
        if (const json* flag = reader_.Field(entry, "traversable", context, false)) {
            if (flag->is_boolean()) {
                traversable = flag->get<bool>();
            } else {
                reader_.Problem(context, "\"traversable\" must be true or false");
            }
        }
        // Added before its location and spot are read, so a fault in those does not make links to
        // this id fail as unknown as well.
        Waypoint& waypoint = layout_.graph->Add(*id, *at, traversable);
        // The location may be left out, but one that is present must be a known name.
        if (reader_.Field(entry, "location", context, false) != nullptr) {
            if (auto location =
                    reader_.Named(entry, "location", context, waypoints::WorldLocationExtensions::TryParse)) {
                waypoint.SetWorldLocation(*location);
            }
        }
        if (const json* spot = reader_.Field(entry, "spot", context, false)) {
            ReadSpot(*spot, waypoint, context);
        }
    }

    void ReadSpot(const json& spot, Waypoint& waypoint, const std::string& context) {
        const auto kind =
            reader_.Named(spot, "kind", context + " spot", waypoints::InteractionExtensions::TryParse);
        // Anchors are read even if the kind was bad, so their faults are reported in the same run.
        std::vector<InteractionAnchor> anchors;
        if (const json* list = reader_.Array(spot, "anchors", context + " spot")) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                if (auto anchor = ReadAnchor((*list)[i], waypoint.Position(),
                                             fmt::format("{} anchor {}", context, i))) {
                    anchors.push_back(*anchor);
                }
            }
            // Tests the authored list and not the anchors read from it: a list whose anchors all
            // failed has had its problems noted already.
            if (list->empty()) {
                reader_.Problem(context, "a spot needs at least one anchor");
            }
        }
        const json* table = reader_.Field(spot, "table", context + " spot", false);
        if (!kind) {
            return;
        }
        if (*kind == Interaction::None) {
            reader_.Problem(context, "a spot of kind None is no spot; leave \"spot\" out");
            return;
        }
        // Unequal means a Table spot without a "table", or a "table" on another kind of spot.
        // Either is noted, and the table is then not read.
        if ((*kind == Interaction::Table) != (table != nullptr)) {
            reader_.Problem(context, *kind == Interaction::Table
                                         ? "a Table spot needs \"table\" {type, offset}"
                                         : "only Table spots carry a \"table\"");
        }
        if (table != nullptr && *kind == Interaction::Table) {
            ReadTable(*table, waypoint, context + " table");
        }
        waypoint.SetInteractionPoint(*kind, std::move(anchors));
    }

    // Offsets are relative to the waypoint: with the waypoint at (3, 2), an offset of [0.5, -1]
    // puts the anchor at (3.5, 1).
    std::optional<InteractionAnchor> ReadAnchor(const json& entry, Vector3 origin,
                                                const std::string& context) {
        const auto offset = reader_.Position(entry, "offset", context);
        const auto facing = reader_.Named(
            entry, "facing", context,
            foundation::extensions::EnumHelper<foundation::extensions::FacingDirection>::TryParse);
        // The flag tells an authored order of 0 from no order at all.
        bool setSortingOrder = false;
        int sortingOrder = 0;
        if (const json* order = reader_.Field(entry, "sortingOrder", context, false)) {
            // The JSON number 3 passes, while 3.0 is stored as a floating-point number and is
            // refused.
            if (order->is_number_integer()) {
                setSortingOrder = true;
                sortingOrder = order->get<int>();
            } else {
                reader_.Problem(context, "\"sortingOrder\" must be a whole number");
            }
        }
        if (!offset || !facing) {
            return std::nullopt;
        }
        return InteractionAnchor(origin + *offset, *facing, setSortingOrder, sortingOrder);
    }

    void ReadTable(const json& table, Waypoint& waypoint, const std::string& context) {
        const auto type = reader_.Named(table, "type", context, LayoutNames::TableType);
        const auto offset = reader_.Position(table, "offset", context);
        if (type && offset) {
            // The spot keeps the waypoint's address, so the graph must not move its waypoints when
            // more are added. Tables come out in the order of their waypoints in the file.
            layout_.tables.push_back(TableSpot{*type, std::string(LayoutNames::TableTypeName(*type)),
                                               waypoint.Position() + *offset, &waypoint});
        }
    }

    void ReadLinks() {
        const json* chains = reader_.Array(document_, "links", "layout");
        if (chains == nullptr) {
            return;
        }
        // Shared by all chains, so a pair repeated in a different chain is found too.
        std::set<std::pair<const Waypoint*, const Waypoint*>> linked;
        for (std::size_t i = 0; i < chains->size(); ++i) {
            const json& chain = (*chains)[i];
            const std::string context = fmt::format("links[{}]", i);
            if (!chain.is_array() || chain.size() < 2 ||
                !std::all_of(chain.begin(), chain.end(), [](const json& id) { return id.is_string(); })) {
                reader_.Problem(context,
                                "a link is a list of at least two waypoint ids, got " + chain.dump());
                continue;
            }
            // Neighbours in a chain are linked: ["a", "b", "c"] gives a-b and b-c. Writing k + 1 <
            // size avoids subtracting from an unsigned size.
            for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
                Link(chain[k].get<std::string>(), chain[k + 1].get<std::string>(), context, linked);
            }
        }
    }

    void Link(const std::string& fromId, const std::string& toId, const std::string& context,
              std::set<std::pair<const Waypoint*, const Waypoint*>>& linked) {
        Waypoint* from = layout_.graph->Find(fromId);
        Waypoint* to = layout_.graph->Find(toId);
        // If both ids are unknown, only the first is named. An id whose waypoint was refused
        // earlier counts as unknown here.
        if (from == nullptr || to == nullptr) {
            reader_.Problem(context, fmt::format("unknown waypoint '{}'", from == nullptr ? fromId : toId));
            return;
        }
        if (from == to) {
            reader_.Problem(context, fmt::format("'{}' is linked to itself", fromId));
            return;
        }
        // The pair is put in address order, so a-b and b-a give the same key. std::less orders
        // unrelated pointers reliably, which a plain < does not promise.
        const std::pair<const Waypoint*, const Waypoint*> key =
            std::less<const Waypoint*>()(from, to) ? std::pair{from, to} : std::pair{to, from};
        // insert reports false if the pair was there before, and the graph is then left alone, so
        // each pair is linked once.
        if (!linked.insert(key).second) {
            reader_.Problem(context, fmt::format("duplicate link between '{}' and '{}'", fromId, toId));
            return;
        }
        waypoints::WaypointGraph::Link(*from, *to);
    }

    // Held by reference, like the problem list in the reader: both must outlive the parser.
    const json& document_;
    Reader reader_;
    WorldLayout layout_;
};

}  // namespace

WorldLayout WorldLayoutParser::Parse(const json& document, std::vector<std::string>& problems) {
    // The parser is a temporary that ends with this statement, while the problems stay in the
    // caller's list.
    return Parser(document, problems).Run();
}

}  // namespace corvalla::actors::layout
