/*
 * Keeps the objects and sprites of one area and passes calls on to them. The Add methods fill the
 * lists first; afterwards SetIsUnlocked switches the two object groups, while level and highlight
 * calls find the component's item by id and reach each of its sprites. That search goes through
 * GetComponentItem, so an unknown id throws before any sprite changes.
 */
#include "economy/components/views/UpgradeableRoomView.h"

#include <algorithm>

#include "platform/core/Errors.h"

namespace corvalla::economy::components::views {

namespace {

// A view without a scene object counts as being at the origin.
platform::core::Vector3 PositionOf(const UpgradeableRoomComponentView& view) {
    const auto object = view.GetSceneObject();
    return object ? object->WorldPosition() : platform::core::Vector3{};
}

}  // namespace

void UpgradeableRoomView::AddLockedObject(std::shared_ptr<platform::engine::SceneObject> object) {
    lockedObjects_.push_back(std::move(object));
}

void UpgradeableRoomView::AddUnlockedObject(std::shared_ptr<platform::engine::SceneObject> object) {
    unlockedObjects_.push_back(std::move(object));
}

void UpgradeableRoomView::AddComponentView(int componentId,
                                           std::shared_ptr<UpgradeableRoomComponentView> view) {
    // Each id has one item, with its views in the order they were added; the first of them later
    // decides GetPositionOfFirstItemForComponent.
    for (auto& item : items_) {
        if (item.componentId == componentId) {
            item.views.push_back(std::move(view));
            return;
        }
    }
    items_.push_back({componentId, {std::move(view)}});
}

// The reference points into items_, so a later AddComponentView that starts a new item may
// invalidate it.
const UpgradeableRoomView::ComponentItem& UpgradeableRoomView::GetComponentItem(int componentId) const {
    for (const auto& item : items_) {
        if (item.componentId == componentId) {
            return item;
        }
    }
    throw platform::core::InvalidOperationError("The area's view has no sprites for component " +
                                                std::to_string(componentId));
}

void UpgradeableRoomView::SetIsUnlocked(bool isUnlocked) {
    for (const auto& object : lockedObjects_) {
        object->SetActive(!isUnlocked);
    }
    for (const auto& object : unlockedObjects_) {
        object->SetActive(isUnlocked);
    }
}

void UpgradeableRoomView::UpdateComponent(int componentId, int level) {
    for (const auto& view : GetComponentItem(componentId).views) {
        view->UpdateComponent(level);
    }
}

void UpgradeableRoomView::Highlight(int componentId, int currentLevel, int nextLevel) {
    for (const auto& view : GetComponentItem(componentId).views) {
        view->Highlight(currentLevel, nextLevel);
    }
}

void UpgradeableRoomView::StopHighlight(int componentId, int currentLevel) {
    for (const auto& view : GetComponentItem(componentId).views) {
        view->StopHighlight(currentLevel);
    }
}

platform::core::Vector3 UpgradeableRoomView::GetPositionOfFirstItemForComponent(int componentId) const {
    const auto& item = GetComponentItem(componentId);
    // AddComponentView starts an item together with its first view, so this only guards front()
    // against an item left empty.
    if (item.views.empty()) {
        throw platform::core::InvalidOperationError("Component " + std::to_string(componentId) +
                                                    " has no sprite");
    }
    return PositionOf(*item.views.front());
}

// Gives the middle of the box around the component's sprites, not their average: sprites at x 0, 1
// and 5 give 2.5, where the average would be 2. A single sprite gives its own position.
platform::core::Vector3 UpgradeableRoomView::GetFocusPointForComponent(int componentId) const {
    const auto& item = GetComponentItem(componentId);
    if (item.views.empty()) {
        throw platform::core::ArgumentError("Can't calculate center point of empty position list!");
    }
    auto low = PositionOf(*item.views.front());
    auto high = low;
    for (const auto& view : item.views) {
        const auto at = PositionOf(*view);
        low = {std::min(low.x, at.x), std::min(low.y, at.y), std::min(low.z, at.z)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y), std::max(high.z, at.z)};
    }
    return {(low.x + high.x) / 2.0f, (low.y + high.y) / 2.0f, (low.z + high.z) / 2.0f};
}

}  // namespace corvalla::economy::components::views
