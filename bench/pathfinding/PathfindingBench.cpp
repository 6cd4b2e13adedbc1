// Our waypoint path search against Boost Graph Library's A* on the same work, one query per
// benchmark iteration (each iteration takes the next query of the graph's list, round the list),
// on three graphs: the shipped restaurant layout, an open 40 x 25 grid, and the same grid with
// walls that force long detours.
//
//   Ours/Cold      the search alone, as on a first walk between two waypoints
//   Ours/Warm      TryFindPath with every query already cached (the common case in play)
//   Bgl/EarlyExit  astar_search_no_init stopping at the goal (the BGL idiom: a visitor that throws)
//   Bgl/Full       astar_search_no_init over the whole reachable graph, path read afterwards
//
// BGL is used as a careful user would: its property maps are allocated once per benchmark, and
// only the vertices a search touched are reset before the next one (astar_search would reset every
// vertex). It runs on the same edges, squared step costs and squared-distance estimate as ours.
//
// Our search is depth-first best-first and returns the first path it finds, not the cheapest; so
// is BGL with this estimate (it is not admissible). Each Ours/Cold and Bgl/EarlyExit row reports
// the mean cost of the paths it returns (cost: the sum of squared steps, the measure both searches
// use) and cost_vs_optimal, that mean over the mean of the cheapest paths (Dijkstra).

#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <limits>
#include <memory>
#include <random>
#include <string>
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
using corvalla::actors::waypoints::Waypoint;
using corvalla::actors::waypoints::WaypointGraph;
using corvalla::platform::core::Vector3;

struct Query {
    IWaypoint* start;
    IWaypoint* goal;
};

float StepCost(const IWaypoint& from, const IWaypoint& to) {
    return (from.Position() - to.Position()).SqrMagnitude();
}

float PathCost(const std::vector<IWaypoint*>& walk) {
    float cost = 0.0f;
    for (std::size_t i = 1; i < walk.size(); ++i) {
        cost += StepCost(*walk[i - 1], *walk[i]);
    }
    return cost;
}

// One graph in both shapes, with the queries to answer on it and their cheapest costs.
struct Scenario {
    const char* name = "";
    std::shared_ptr<WaypointGraph> graph;
    std::vector<Query> queries;
    double optimalMeanCost = 0.0;

    using BglGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                           boost::property<boost::edge_weight_t, float>>;
    BglGraph bgl;
    std::unordered_map<const IWaypoint*, std::size_t> index;
    std::vector<Vector3> positions;

    void Finish() {
        const auto& waypoints = graph->GetWaypoints();
        for (std::size_t i = 0; i < waypoints.size(); ++i) {
            boost::add_vertex(bgl);
            index[waypoints[i]] = i;
            positions.push_back(waypoints[i]->Position());
        }
        for (std::size_t i = 0; i < waypoints.size(); ++i) {
            for (const IWaypoint* next : waypoints[i]->Connections()) {
                boost::add_edge(i, index.at(next), StepCost(*waypoints[i], *next), bgl);
            }
        }
        std::vector<float> distances(waypoints.size());
        double total = 0.0;
        for (const Query& query : queries) {
            boost::dijkstra_shortest_paths(bgl, index.at(query.start), boost::distance_map(distances.data()));
            total += distances[index.at(query.goal)];
        }
        optimalMeanCost = total / static_cast<double>(queries.size());
    }
};

void BuildShipped(Scenario& scenario) {
    scenario.name = "shipped layout";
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
    scenario.Finish();
}

// A 40 x 25 grid of unit steps; with walls, three full-height walls (each open at one end, by
// turns at the top and the bottom) and a half-width one turn every long walk into a zigzag.
void BuildGrid(Scenario& scenario, bool walls) {
    constexpr int kColumns = 40;
    constexpr int kRows = 25;
    scenario.name = walls ? "grid 40x25, walls" : "grid 40x25";
    const auto isWall = [&](int row, int column) {
        if (!walls) {
            return false;
        }
        if (column == 10 || column == 30) {
            return row != kRows - 1;
        }
        if (column == 20) {
            return row != 0;
        }
        return row == 12 && column > 20 && column < 28;
    };
    scenario.graph = std::make_shared<WaypointGraph>();
    std::vector<Waypoint*> cells(kRows * kColumns, nullptr);
    std::vector<Waypoint*> open;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (!isWall(row, column)) {
                cells[row * kColumns + column] =
                    &scenario.graph->Add(std::to_string(row) + "," + std::to_string(column),
                                         {static_cast<float>(column), static_cast<float>(row)});
                open.push_back(cells[row * kColumns + column]);
            }
        }
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Waypoint* cell = cells[row * kColumns + column];
            if (cell == nullptr) {
                continue;
            }
            if (column + 1 < kColumns && cells[row * kColumns + column + 1] != nullptr) {
                WaypointGraph::Link(*cell, *cells[row * kColumns + column + 1]);
            }
            if (row + 1 < kRows && cells[(row + 1) * kColumns + column] != nullptr) {
                WaypointGraph::Link(*cell, *cells[(row + 1) * kColumns + column]);
            }
        }
    }
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, open.size() - 1);
    for (int i = 0; i < 64; ++i) {
        scenario.queries.push_back({open[pick(random)], open[pick(random)]});
    }
    scenario.Finish();
}

constexpr int kScenarios = 3;

// Built once, in place (the BGL graph is never copied).
const Scenario& Get(int which) {
    static Scenario scenarios[kScenarios];
    static const bool built =
        (BuildShipped(scenarios[0]), BuildGrid(scenarios[1], false), BuildGrid(scenarios[2], true), true);
    (void)built;
    return scenarios[which];
}

// The next query of the list, round and round.
class QueryCycle {
public:
    explicit QueryCycle(const std::vector<Query>& queries) : queries_(&queries) {}
    const Query& Next() {
        const Query& query = (*queries_)[next_];
        next_ = next_ + 1 == queries_->size() ? 0 : next_ + 1;
        return query;
    }

private:
    const std::vector<Query>* queries_;
    std::size_t next_ = 0;
};

void ReportCost(benchmark::State& state, const Scenario& scenario, double meanCost) {
    state.counters["mean_cost"] = meanCost;
    state.counters["optimal_cost"] = scenario.optimalMeanCost;
    state.counters["cost_vs_optimal"] = meanCost / scenario.optimalMeanCost;
}

void OursCold(benchmark::State& state) {
    const Scenario& scenario = Get(static_cast<int>(state.range(0)));
    AStar search(std::make_shared<PathfindingCache>());
    QueryCycle queries(scenario.queries);
    for (auto _ : state) {
        const Query& query = queries.Next();
        PathPtr path = search.FindPath(query.start, query.goal);
        benchmark::DoNotOptimize(path);
    }
    double total = 0.0;
    for (const Query& query : scenario.queries) {
        total += PathCost(search.FindPath(query.start, query.goal)->Waypoints());
    }
    state.SetLabel(scenario.name);
    ReportCost(state, scenario, total / static_cast<double>(scenario.queries.size()));
}

void OursWarm(benchmark::State& state) {
    const Scenario& scenario = Get(static_cast<int>(state.range(0)));
    AStar search(std::make_shared<PathfindingCache>());
    PathPtr path;
    for (const Query& query : scenario.queries) {
        search.TryFindPath(query.start, query.goal, path);
    }
    QueryCycle queries(scenario.queries);
    for (auto _ : state) {
        const Query& query = queries.Next();
        benchmark::DoNotOptimize(search.TryFindPath(query.start, query.goal, path));
    }
    state.SetLabel(scenario.name);
}

struct FoundGoal {};

// Notes every vertex the search touches (so that only those are reset for the next one) and,
// with an early stop, ends the search when the goal comes off the queue.
class TouchingVisitor : public boost::default_astar_visitor {
public:
    TouchingVisitor(std::vector<std::size_t>& touched, std::size_t goal, bool stopAtGoal)
        : touched_(&touched), goal_(goal), stopAtGoal_(stopAtGoal) {}
    template <typename Graph>
    void discover_vertex(std::size_t vertex, const Graph&) {
        touched_->push_back(vertex);
    }
    template <typename Graph>
    void examine_vertex(std::size_t vertex, const Graph&) {
        if (stopAtGoal_ && vertex == goal_) {
            throw FoundGoal{};
        }
    }

private:
    std::vector<std::size_t>* touched_;
    std::size_t goal_;
    bool stopAtGoal_;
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

// BGL's maps for one graph, allocated once and reset vertex by vertex after each search.
class BglSearch {
public:
    explicit BglSearch(const Scenario& scenario) : scenario_(&scenario) {
        const std::size_t count = boost::num_vertices(scenario.bgl);
        predecessors_.resize(count);
        for (std::size_t v = 0; v < count; ++v) {
            predecessors_[v] = v;
        }
        distances_.assign(count, kInfinity);
        costs_.assign(count, kInfinity);
        colors_.assign(count, boost::white_color);
        touched_.reserve(count);
    }

    // The path found, goal first, into path.
    void Find(const Query& query, bool stopAtGoal, std::vector<std::size_t>& path) {
        const std::size_t start = scenario_->index.at(query.start);
        const std::size_t goal = scenario_->index.at(query.goal);
        const SquaredDistanceToGoal estimate(scenario_->positions, goal);
        distances_[start] = 0.0f;
        costs_[start] = estimate(start);
        try {
            boost::astar_search_no_init(scenario_->bgl, start, estimate,
                                        boost::predecessor_map(predecessors_.data())
                                            .distance_map(distances_.data())
                                            .rank_map(costs_.data())
                                            .color_map(colors_.data())
                                            .visitor(TouchingVisitor(touched_, goal, stopAtGoal)));
        } catch (const FoundGoal&) {
        }
        path.clear();
        for (std::size_t v = goal; v != start; v = predecessors_[v]) {
            path.push_back(v);
        }
        path.push_back(start);
        for (std::size_t v : touched_) {
            predecessors_[v] = v;
            distances_[v] = kInfinity;
            costs_[v] = kInfinity;
            colors_[v] = boost::white_color;
        }
        touched_.clear();
    }

    double PathCost(const std::vector<std::size_t>& path) const {
        double cost = 0.0;
        for (std::size_t i = 1; i < path.size(); ++i) {
            cost += (scenario_->positions[path[i - 1]] - scenario_->positions[path[i]]).SqrMagnitude();
        }
        return cost;
    }

private:
    static constexpr float kInfinity = std::numeric_limits<float>::max();

    const Scenario* scenario_;
    std::vector<std::size_t> predecessors_;
    std::vector<float> distances_;
    std::vector<float> costs_;
    std::vector<boost::default_color_type> colors_;
    std::vector<std::size_t> touched_;
};

template <bool kEarlyExit>
void Bgl(benchmark::State& state) {
    const Scenario& scenario = Get(static_cast<int>(state.range(0)));
    BglSearch search(scenario);
    std::vector<std::size_t> path;
    path.reserve(boost::num_vertices(scenario.bgl));
    QueryCycle queries(scenario.queries);
    for (auto _ : state) {
        search.Find(queries.Next(), kEarlyExit, path);
        benchmark::DoNotOptimize(path.data());
    }
    double total = 0.0;
    for (const Query& query : scenario.queries) {
        search.Find(query, kEarlyExit, path);
        total += search.PathCost(path);
    }
    state.SetLabel(scenario.name);
    ReportCost(state, scenario, total / static_cast<double>(scenario.queries.size()));
}

BENCHMARK(OursCold)->Name("Ours/Cold")->DenseRange(0, kScenarios - 1);
BENCHMARK(OursWarm)->Name("Ours/Warm")->DenseRange(0, kScenarios - 1);
BENCHMARK(Bgl<true>)->Name("Bgl/EarlyExit")->DenseRange(0, kScenarios - 1);
BENCHMARK(Bgl<false>)->Name("Bgl/Full")->DenseRange(0, kScenarios - 1);

}  // namespace
