// Our waypoint path search against Boost Graph Library's astar_search, on the shipped restaurant
// layout and on a synthetic 1,000-node grid. Every benchmark answers the same list of queries;
// times are per query (items_per_second is queries per second).
//
//   Ours/Cold      the search alone, as on a first walk between two waypoints
//   Ours/Warm      TryFindPath with every query already cached (the common case in play)
//   Bgl/EarlyExit  astar_search stopping at the goal (the BGL idiom: a visitor that throws)
//   Bgl/Full       astar_search over the whole graph, path read from the predecessor map
// BGL runs on the same edges, squared step costs and squared-distance estimate.

#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "actors/layout/WorldLayoutLoader.h"
#include "actors/pathfinding/AStar.h"
#include "actors/pathfinding/PathfindingCache.h"
#include "actors/waypoints/WaypointGraph.h"

namespace {

using corvalla::actors::pathfinding::AStar;
using corvalla::actors::pathfinding::PathfindingCache;
using corvalla::actors::pathfinding::PathPtr;
using corvalla::actors::waypoints::IWaypoint;
using corvalla::actors::waypoints::WaypointGraph;
using corvalla::platform::core::Vector3;

struct Query {
    IWaypoint* start;
    IWaypoint* goal;
};

// One graph in both shapes, with the queries to answer on it.
struct Scenario {
    std::shared_ptr<WaypointGraph> graph;
    std::vector<Query> queries;

    using BglGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                           boost::property<boost::edge_weight_t, float>>;
    BglGraph bgl;
    std::unordered_map<const IWaypoint*, std::size_t> index;
    std::vector<Vector3> positions;

    void BuildBgl() {
        const auto& waypoints = graph->GetWaypoints();
        for (std::size_t i = 0; i < waypoints.size(); ++i) {
            boost::add_vertex(bgl);
            index[waypoints[i]] = i;
            positions.push_back(waypoints[i]->Position());
        }
        for (std::size_t i = 0; i < waypoints.size(); ++i) {
            for (const IWaypoint* next : waypoints[i]->Connections()) {
                const float cost = (waypoints[i]->Position() - next->Position()).SqrMagnitude();
                boost::add_edge(i, index.at(next), cost, bgl);
            }
        }
    }
};

void BuildShipped(Scenario& scenario) {
    auto layout = corvalla::actors::layout::WorldLayoutLoader::LoadFile(std::string(CORVALLA_SOURCE_DIR) +
                                                                        "/data/world/layout.json");
    scenario.graph = layout.graph;
    IWaypoint* entry = nullptr;
    for (IWaypoint* waypoint : scenario.graph->GetWaypoints()) {
        if (waypoint->WorldLocation() != nullptr && entry == nullptr) {
            entry = waypoint;  // the world entry comes first in the file
        }
    }
    // Every walk the actors make: from the world entry to each spot or place, and back.
    for (IWaypoint* waypoint : scenario.graph->GetWaypoints()) {
        if (waypoint != entry &&
            (waypoint->InteractionPoint() != nullptr || waypoint->WorldLocation() != nullptr)) {
            scenario.queries.push_back({entry, waypoint});
            scenario.queries.push_back({waypoint, entry});
        }
    }
    scenario.BuildBgl();
}

void BuildGrid(Scenario& scenario) {
    constexpr int kColumns = 40;
    constexpr int kRows = 25;
    scenario.graph = std::make_shared<WaypointGraph>();
    std::vector<corvalla::actors::waypoints::Waypoint*> cells;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            cells.push_back(&scenario.graph->Add(std::to_string(row) + "," + std::to_string(column),
                                                 {static_cast<float>(column), static_cast<float>(row)}));
        }
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto* cell = cells[row * kColumns + column];
            if (column + 1 < kColumns) {
                WaypointGraph::Link(*cell, *cells[row * kColumns + column + 1]);
            }
            if (row + 1 < kRows) {
                WaypointGraph::Link(*cell, *cells[(row + 1) * kColumns + column]);
            }
        }
    }
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, cells.size() - 1);
    for (int i = 0; i < 64; ++i) {
        scenario.queries.push_back({cells[pick(random)], cells[pick(random)]});
    }
    scenario.BuildBgl();
}

// Built once, in place (the BGL graph is never copied).
const Scenario& Get(int which) {
    static Scenario scenarios[2];
    static const bool built = (BuildShipped(scenarios[0]), BuildGrid(scenarios[1]), true);
    (void)built;
    return scenarios[which];
}

void Label(benchmark::State& state, const Scenario& scenario, const char* name) {
    state.SetLabel(name);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * scenario.queries.size()));
}

void OursCold(benchmark::State& state) {
    const Scenario& scenario = Get(static_cast<int>(state.range(0)));
    AStar search(std::make_shared<PathfindingCache>());
    for (auto _ : state) {
        for (const Query& query : scenario.queries) {
            PathPtr path = search.FindPath(query.start, query.goal);
            benchmark::DoNotOptimize(path);
        }
    }
    Label(state, scenario, state.range(0) == 0 ? "shipped layout" : "grid 40x25");
}

void OursWarm(benchmark::State& state) {
    const Scenario& scenario = Get(static_cast<int>(state.range(0)));
    AStar search(std::make_shared<PathfindingCache>());
    PathPtr path;
    for (const Query& query : scenario.queries) {
        search.TryFindPath(query.start, query.goal, path);
    }
    for (auto _ : state) {
        for (const Query& query : scenario.queries) {
            benchmark::DoNotOptimize(search.TryFindPath(query.start, query.goal, path));
        }
    }
    Label(state, scenario, state.range(0) == 0 ? "shipped layout" : "grid 40x25");
}

struct FoundGoal {};

class StopAtGoal : public boost::default_astar_visitor {
public:
    explicit StopAtGoal(std::size_t goal) : goal_(goal) {}
    template <typename Graph>
    void examine_vertex(std::size_t vertex, const Graph&) {
        if (vertex == goal_) {
            throw FoundGoal{};
        }
    }

private:
    std::size_t goal_;
};

class SquaredDistanceToGoal : public boost::astar_heuristic<Scenario::BglGraph, float> {
public:
    SquaredDistanceToGoal(const std::vector<Vector3>& positions, std::size_t goal)
        : positions_(&positions), goal_(goal) {}
    float operator()(std::size_t vertex) const {
        return ((*positions_)[vertex] - (*positions_)[goal_]).SqrMagnitude();
    }

private:
    const std::vector<Vector3>* positions_;
    std::size_t goal_;
};

template <bool kEarlyExit>
void Bgl(benchmark::State& state) {
    const Scenario& scenario = Get(static_cast<int>(state.range(0)));
    const std::size_t count = boost::num_vertices(scenario.bgl);
    std::vector<std::size_t> predecessors(count);
    std::vector<float> distances(count);
    std::vector<float> costs(count);
    std::vector<boost::default_color_type> colors(count);
    std::vector<std::size_t> path;
    for (auto _ : state) {
        for (const Query& query : scenario.queries) {
            const std::size_t start = scenario.index.at(query.start);
            const std::size_t goal = scenario.index.at(query.goal);
            auto search = [&](auto visitor) {
                boost::astar_search(scenario.bgl, start, SquaredDistanceToGoal(scenario.positions, goal),
                                    boost::predecessor_map(predecessors.data())
                                        .distance_map(distances.data())
                                        .rank_map(costs.data())
                                        .color_map(colors.data())
                                        .visitor(visitor));
            };
            if constexpr (kEarlyExit) {
                try {
                    search(StopAtGoal(goal));
                } catch (const FoundGoal&) {
                }
            } else {
                search(boost::default_astar_visitor());
            }
            path.clear();
            for (std::size_t v = goal; v != start; v = predecessors[v]) {
                path.push_back(v);
            }
            path.push_back(start);
            benchmark::DoNotOptimize(path.data());
        }
    }
    Label(state, scenario, state.range(0) == 0 ? "shipped layout" : "grid 40x25");
}

BENCHMARK(OursCold)->Name("Ours/Cold")->Arg(0)->Arg(1);
BENCHMARK(OursWarm)->Name("Ours/Warm")->Arg(0)->Arg(1);
BENCHMARK(Bgl<true>)->Name("Bgl/EarlyExit")->Arg(0)->Arg(1);
BENCHMARK(Bgl<false>)->Name("Bgl/Full")->Arg(0)->Arg(1);

}  // namespace
