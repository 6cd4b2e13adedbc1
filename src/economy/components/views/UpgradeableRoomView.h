#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "economy/components/IUpgradeableRoomComponentsView.h"
#include "economy/components/views/UpgradeableRoomComponentView.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "world/area_management/views/OpenAreaManagementPanelView.h"
#include "world/rooms/IUpgradeableRoomView.h"
#include "world/views/WorldView.h"

namespace corvalla::economy::components::views {

// The drawn components of one room or table: the objects shown while the area is locked and while
// it is unlocked, and each component's sprites by component id. Sits on the root of its room or
// table object.
class UpgradeableRoomView final : public platform::engine::Component,
                                  public world::rooms::IUpgradeableRoomView,
                                  public IUpgradeableRoomComponentsView,
                                  public world::views::IPlaceableView {
public:
    struct ComponentItem {
        int componentId = 0;
        std::vector<std::shared_ptr<UpgradeableRoomComponentView>> views;
    };

    // The area's open-panel button.
    const std::shared_ptr<world::area_management::views::OpenAreaManagementPanelView>&
    OpenAreaManagementPanelView() const {
        return openPanel_;
    }
    void SetOpenAreaManagementPanelView(
        std::shared_ptr<world::area_management::views::OpenAreaManagementPanelView> view) {
        openPanel_ = std::move(view);
    }

    void AddLockedObject(std::shared_ptr<platform::engine::SceneObject> object);
    void AddUnlockedObject(std::shared_ptr<platform::engine::SceneObject> object);
    // Adds a sprite to the component's item (made on its first sprite).
    void AddComponentView(int componentId, std::shared_ptr<UpgradeableRoomComponentView> view);

    void SetIsUnlocked(bool isUnlocked) override;
    void UpdateComponent(int componentId, int level) override;
    void Highlight(int componentId, int currentLevel, int nextLevel) override;
    void StopHighlight(int componentId, int currentLevel) override;
    platform::core::Vector3 GetPositionOfFirstItemForComponent(int componentId) const override;
    platform::core::Vector3 GetFocusPointForComponent(int componentId) const override;

    std::shared_ptr<platform::engine::SceneObject> Root() const override { return GetSceneObject(); }
    void OnPlaced() override {
        if (onPlaced_) {
            onPlaced_();
        }
    }
    // Runs once the world view has placed the view (a table right of the aisle mirrors pieces).
    void SetOnPlaced(std::function<void()> onPlaced) { onPlaced_ = std::move(onPlaced); }

    // InvalidOperationError for an id without an item.
    const ComponentItem& GetComponentItem(int componentId) const;

private:
    std::vector<std::shared_ptr<platform::engine::SceneObject>> lockedObjects_;
    std::vector<std::shared_ptr<platform::engine::SceneObject>> unlockedObjects_;
    std::vector<ComponentItem> items_;
    std::function<void()> onPlaced_;
    std::shared_ptr<world::area_management::views::OpenAreaManagementPanelView> openPanel_;
};

}  // namespace corvalla::economy::components::views
