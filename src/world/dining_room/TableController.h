/*
 * Keeps all view wiring in a base class, while a thin template over it fixes the table type at
 * compile time. Setup has two steps: the constructor makes the view, and Initialize attaches the
 * subscriptions that drive it. Small and big tables get distinct controller types, so each has its
 * own factory to inject.
 */
#pragma once

#include <memory>

#include "economy/components/IAreaUpgradeableComponentsCollectionProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Factory.h"
#include "platform/di/Dependencies.h"
#include "world/dining_room/ITableProvider.h"
#include "world/dining_room/ITableView.h"
#include "world/dining_room/ITableViewFactory.h"
#include "world/dining_room/TableType.h"
#include "world/interactions/ITableInteractionProvider.h"
#include "world/rooms/IAreaViewControllers.h"
#include "world/rooms/IWorldAreaAnchors.h"

namespace corvalla::world::dining_room {

// Shows one dining table in the world: at construction a new table view at the next table
// location of its type and the panel opener; at its initialize step the locked or unlocked look,
// the component visuals and the dirty marker (shown while Dirty or Cleaning).
class TableController : public foundation::lifetime::AbstractDisposableFeature {
public:
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Arguments = platform::di::Deps<
        platform::di::Arg<std::shared_ptr<ITableProvider>>,
        platform::di::Arg<std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>>,
        platform::di::Arg<std::shared_ptr<interactions::ITableInteractionProvider>>, ITableViewFactory,
        rooms::IWorldAreaAnchors, rooms::IAreaViewControllers>;

    // Call it once per controller, since each call adds another set of subscriptions to the
    // disposer.
    void Initialize();

    // The reference is valid while something still owns the view, which this controller does for
    // its own lifetime.
    ITableView& View() const { return *view_; }

protected:
    // Protected, so a controller is made through a subclass that supplies the type. The view
    // factory and the anchors are used only during construction and are not stored.
    TableController(
        TableType tableType, std::shared_ptr<ITableProvider> table,
        std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components,
        std::shared_ptr<interactions::ITableInteractionProvider> interaction,
        const std::shared_ptr<ITableViewFactory>& viewFactory,
        const std::shared_ptr<rooms::IWorldAreaAnchors>& worldView,
        std::shared_ptr<rooms::IAreaViewControllers> viewControllers);

private:
    std::shared_ptr<ITableProvider> table_;
    std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components_;
    // Only its State is read here; the controller sends the table no service requests.
    std::shared_ptr<interactions::ITableInteractionProvider> interaction_;
    // Set once in the constructor and used without a null check, so the factory must return a
    // view.
    std::shared_ptr<ITableView> view_;
    // Kept because it is needed twice: for the panel opener at construction and for the component
    // visuals in Initialize.
    std::shared_ptr<rooms::IAreaViewControllers> viewControllers_;
};

// The controller of one table type; the dining room makes one per table with its factory.
template <TableType Type>
class TypedTableController final : public TableController {
public:
    using Dependencies = Arguments;
    // The parameters follow the order of Arguments, with the three run-time ones first, as Factory
    // lists them. For SmallTableController, Type is Small, which selects both the view template
    // and the kind of location.
    TypedTableController(
        std::shared_ptr<ITableProvider> table,
        std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components,
        std::shared_ptr<interactions::ITableInteractionProvider> interaction,
        const std::shared_ptr<ITableViewFactory>& viewFactory,
        const std::shared_ptr<rooms::IWorldAreaAnchors>& worldView,
        std::shared_ptr<rooms::IAreaViewControllers> viewControllers)
        : TableController(Type, std::move(table), std::move(components), std::move(interaction), viewFactory,
                          worldView, std::move(viewControllers)) {}
    using Factory = platform::di::Factory<
        TypedTableController, std::shared_ptr<ITableProvider>,
        std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>,
        std::shared_ptr<interactions::ITableInteractionProvider>>;
};

using SmallTableController = TypedTableController<TableType::Small>;
using BigTableController = TypedTableController<TableType::Big>;

}  // namespace corvalla::world::dining_room
