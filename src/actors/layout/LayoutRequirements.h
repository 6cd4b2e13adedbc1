#pragma once

namespace corvalla::actors::layout {

// What the game needs of a layout. The defaults are today's design figures; the world and staff
// features pass the design tables' values once those are read at scene start.
struct LayoutRequirements {
    int smallTables = 2;  // table records of a new game, per type
    int smallTableSeats = 2;
    int bigTables = 4;
    int bigTableSeats = 4;
    int maxWaiters = 5;  // MaxStaff per staff kind: one post each
    int maxChefs = 5;
    int maxHosts = 5;
    int maxCleaners = 5;
    int minManageSpots = 2;    // the manager never picks the same office spot twice in a row
    int instantCashSpots = 2;  // the VIP guest's spots: outside first, inside second
    int toiletStalls = 2;      // stall components of the restroom
    int washBasins = 3;        // sink components of the restroom

    int LargestGroup() const { return smallTableSeats > bigTableSeats ? smallTableSeats : bigTableSeats; }
};

}  // namespace corvalla::actors::layout
