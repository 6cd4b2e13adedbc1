#pragma once

#include <memory>

#include "economy/components/IAreaUpgradeableComponentsCollectionProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "world/AreaType.h"
#include "world/rooms/IAreaViewControllers.h"
#include "world/rooms/IRoomCollectionProvider.h"
#include "world/rooms/IRoomViewFactory.h"
#include "world/rooms/IWorldAreaAnchors.h"

namespace corvalla::world::rooms {

// Shows one room with components in the world: at construction it finds the room and its
// components and places a new room view under the area's anchor; at start it attaches the panel
// opener and the component visuals. The five room controllers are this with their area.
class RoomController : public foundation::lifetime::AbstractDisposableFeature,
                       public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using ViewDependencies = platform::di::Deps<IRoomCollectionProvider, IRoomViewFactory, IWorldAreaAnchors,
                                                IAreaViewControllers>;

    void Initialize() override;

    IUpgradeableRoomView& View() const { return *view_; }

protected:
    // ArgumentOutOfRangeError naming "areaType" when the room collection lacks the room.
    RoomController(world::AreaType areaType, const std::shared_ptr<IRoomCollectionProvider>& roomCollection,
                   const std::shared_ptr<IRoomViewFactory>& viewFactory,
                   std::shared_ptr<IWorldAreaAnchors> worldView,
                   std::shared_ptr<IAreaViewControllers> viewControllers);

private:
    std::shared_ptr<IRoomProvider> room_;
    std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components_;
    std::shared_ptr<IUpgradeableRoomView> view_;
    std::shared_ptr<IWorldAreaAnchors> worldView_;
    std::shared_ptr<IAreaViewControllers> viewControllers_;
};

// One room controller per area type, for the container.
template <world::AreaType Area>
class AreaRoomController final : public RoomController {
public:
    using Dependencies = ViewDependencies;
    AreaRoomController(const std::shared_ptr<IRoomCollectionProvider>& roomCollection,
                       const std::shared_ptr<IRoomViewFactory>& viewFactory,
                       std::shared_ptr<IWorldAreaAnchors> worldView,
                       std::shared_ptr<IAreaViewControllers> viewControllers)
        : RoomController(Area, roomCollection, viewFactory, std::move(worldView),
                         std::move(viewControllers)) {}
};

}  // namespace corvalla::world::rooms
