/*
 * Stands in for the drawn world by recording each call on plain view objects. Created views are
 * both returned and kept in a list, and the placing and attaching calls write their result into
 * the view they are given. They therefore work only on views of the headless kind.
 */
#include "world/installation/HeadlessWorldAreaViews.h"

#include "foundation/extensions/EnumHelper.h"
#include "platform/rx/Disposable.h"

namespace corvalla::world::installation {

namespace {

// The cast is to a reference, so any other kind of view throws std::bad_cast.
HeadlessAreaView& AsHeadless(rooms::IUpgradeableRoomView& view) {
    return dynamic_cast<HeadlessAreaView&>(view);
}

}  // namespace

WorldAreaViews WorldAreaViews::Headless() {
    // One object fills all five seams, so rooms, tables and door share their records.
    auto views = std::make_shared<HeadlessWorldAreaViews>();
    return {views, views, views, views, views};
}

std::shared_ptr<rooms::IUpgradeableRoomView> HeadlessWorldAreaViews::CreateRoomView(world::AreaType) {
    return roomViews_.emplace_back(std::make_shared<HeadlessAreaView>());
}

std::shared_ptr<dining_room::ITableView> HeadlessWorldAreaViews::CreateTableView(dining_room::TableType) {
    return tableViews_.emplace_back(std::make_shared<HeadlessAreaView>());
}

void HeadlessWorldAreaViews::PlaceUnderAreaAnchor(rooms::IUpgradeableRoomView& view,
                                                  world::AreaType areaType) {
    AsHeadless(view).Placement = foundation::extensions::EnumHelper<world::AreaType>::Name(areaType);
}

void HeadlessWorldAreaViews::PlaceAtNextTableLocation(rooms::IUpgradeableRoomView& view,
                                                      dining_room::TableType tableType) {
    // The count starts at 0 and runs separately per type: the first two small tables become "Small
    // 0" and "Small 1", and a big one after them "Big 0".
    const int index = tableLocationsTaken_[tableType]++;
    AsHeadless(view).Placement = foundation::extensions::EnumHelper<dining_room::TableType>::Name(tableType) +
                                 " " + std::to_string(index);
}

platform::rx::DisposablePtr HeadlessWorldAreaViews::CreatePanelOpener(
    rooms::IUpgradeableRoomView& view,
    std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>,
    std::shared_ptr<rooms::IUnlockableFeatureProvider>) {
    // Counts calls, not live openers: disposing the empty handle does not lower it.
    ++AsHeadless(view).PanelOpeners;
    return platform::rx::Disposable::Empty();
}

platform::rx::DisposablePtr HeadlessWorldAreaViews::CreateComponentVisuals(
    std::shared_ptr<rooms::IUnlockableFeatureProvider>,
    std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>,
    rooms::IUpgradeableRoomView& view) {
    ++AsHeadless(view).ComponentVisuals;
    return platform::rx::Disposable::Empty();
}

}  // namespace corvalla::world::installation
