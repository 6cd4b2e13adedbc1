#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "actors/layout/WorldLayout.h"
#include "economy/components/ComponentHighlightVisualConfig.h"
#include "economy/components/views/UpgradeableRoomView.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/TweenRunner.h"
#include "world/dining_room/ITableViewFactory.h"
#include "world/dining_room/views/TableView.h"
#include "world/rooms/IRoomViewFactory.h"
#include "world/views/Dressing.h"
#include "world/views/WorldSprites.h"

namespace corvalla::economy::components::views {

// The room and table views of the restaurant, built from the art's dressing: each shows its
// area's locked look while locked, and its component sprites (one look per level) while unlocked.
class AreaViewTemplates final : public world::rooms::IRoomViewFactory,
                                public world::dining_room::ITableViewFactory {
public:
    // The highest level a component of the area (or of the table type, for Dining) reaches.
    using MaxLevelLookup =
        std::function<int(world::AreaType, world::dining_room::TableType, int componentId)>;

    AreaViewTemplates(std::shared_ptr<platform::engine::SceneObject> parent, world::views::Dressing dressing,
                      const actors::layout::WorldLayout& layout,
                      std::shared_ptr<world::views::WorldSprites> sprites,
                      std::shared_ptr<platform::tween::TweenRunner> tweens,
                      std::shared_ptr<const ComponentHighlightVisualConfig> highlight,
                      MaxLevelLookup maxLevels);

    std::shared_ptr<world::rooms::IUpgradeableRoomView> CreateRoomView(world::AreaType areaType) override;
    std::shared_ptr<world::dining_room::ITableView> CreateTableView(
        world::dining_room::TableType tableType) override;

private:
    void AddComponent(UpgradeableRoomView& view, platform::engine::SceneObject& parent,
                      const world::views::Dressing::ComponentPieces& component,
                      const world::views::Dressing::Piece& piece, platform::core::Vector3 localAt,
                      int maxLevel);

    std::shared_ptr<platform::engine::SceneObject> parent_;
    world::views::Dressing dressing_;
    std::vector<std::pair<world::AreaType, platform::core::Vector3>> anchors_;
    std::shared_ptr<world::views::WorldSprites> sprites_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    std::shared_ptr<const ComponentHighlightVisualConfig> highlight_;
    MaxLevelLookup maxLevels_;
    float aisleX_;
};

}  // namespace corvalla::economy::components::views
