#pragma once

#include <memory>

#include "world/dining_room/ITableViewFactory.h"
#include "world/restaurant/IEntranceDoorView.h"
#include "world/rooms/IAreaViewControllers.h"
#include "world/rooms/IRoomViewFactory.h"
#include "world/rooms/IWorldAreaAnchors.h"

namespace corvalla::world::installation {

// The view side of the restaurant's areas: the room and table view templates, the world view's
// anchors and door, and the controllers other features attach to an area's view (panel opener,
// component visuals). Headless() serves until the world view exists, and in tests.
struct WorldAreaViews {
    std::shared_ptr<rooms::IRoomViewFactory> roomViews;
    std::shared_ptr<dining_room::ITableViewFactory> tableViews;
    std::shared_ptr<rooms::IWorldAreaAnchors> anchors;
    std::shared_ptr<rooms::IAreaViewControllers> viewControllers;
    std::shared_ptr<restaurant::IEntranceDoorView> entranceDoor;

    // Views that keep their state and draw nothing.
    static WorldAreaViews Headless();
};

}  // namespace corvalla::world::installation
