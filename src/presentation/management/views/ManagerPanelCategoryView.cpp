/*
 * Lays out one category page as a vertical scroll area holding two stacked lists, and puts the
 * cards it is given into them. Each add method first checks that the view is the drawn kind, since
 * it needs that class's root element, and then attaches the root to its list.
 */
#include "presentation/management/views/ManagerPanelCategoryView.h"

#include "platform/core/Errors.h"
#include "platform/ui/RectTransform.h"
#include "presentation/management/views/BuildItemView.h"
#include "presentation/management/views/DiningTableBuildItemView.h"

namespace corvalla::presentation::management::views {

using platform::ui::RectTransform;

ManagerPanelCategoryView::ManagerPanelCategoryView(platform::ui::UiElement& parent) {
    auto scroll = parent.CreateChild<platform::ui::ScrollRect>("Category");
    scroll->SetTransform(RectTransform::Stretch());
    scroll->SetHorizontal(false);
    root_ = scroll;
    auto content = scroll->CreateChild<platform::ui::VerticalList>("Items");
    content->SetTransform(RectTransform::At({0.5f, 1.0f}, {0.0f, 0.0f}));
    // Both anchors lie on the top edge across the full width and the pivot is at the top, so the
    // list grows downwards as cards raise its height.
    RectTransform top = RectTransform::Stretch();
    top.anchorMin = {0.0f, 1.0f};
    top.pivot = {0.5f, 1.0f};
    content->SetTransform(top);
    content->SetFitHeightToContent(true);
    content->SetSpacing(24.0f);
    scroll->SetContent(content);
    // Separate lists keep pinned cards above room cards whatever order the add calls come in. Gaps
    // are 8 between pinned cards, 16 between rooms and 24 between the two groups.
    pinnedItemsParent_ = content->CreateChild<platform::ui::VerticalList>("PinnedItems");
    pinnedItemsParent_->SetFitHeightToContent(true);
    pinnedItemsParent_->SetSpacing(8.0f);
    itemsParent_ = content->CreateChild<platform::ui::VerticalList>("RoomItems");
    itemsParent_->SetFitHeightToContent(true);
    itemsParent_->SetSpacing(16.0f);
}

void ManagerPanelCategoryView::AddBuildItem(world::AreaType areaType, const std::shared_ptr<IBuildItemView>& view) {
    // The cast gives null both for a null view and for another implementation of the interface, so
    // both throw.
    auto drawn = std::dynamic_pointer_cast<BuildItemView>(view);
    if (drawn == nullptr) {
        throw platform::core::ArgumentNullError("view");
    }
    // Registered before it is attached, so a duplicate area throws without a second card appearing
    // in the list.
    if (!buildItemViews_.emplace(areaType, view).second) {
        throw platform::core::InvalidOperationError("The build panel lists area " +
                                                    std::to_string(static_cast<int>(areaType)) + " twice");
    }
    itemsParent_->AddChild(drawn->Root());
}

void ManagerPanelCategoryView::AddPinnedItem(const std::shared_ptr<IDiningTableBuildItemView>& view) {
    auto drawn = std::dynamic_pointer_cast<DiningTableBuildItemView>(view);
    if (drawn == nullptr) {
        throw platform::core::ArgumentNullError("view");
    }
    pinnedItemsParent_->AddChild(drawn->Root());
    pinnedItems_.push_back(view);
    // Runs after AddChild because the divider depends on which card is last: adding a third card
    // turns on the second's divider and leaves the third without one. The static cast relies on
    // the check above for everything in pinnedItems_.
    for (const auto& item : pinnedItems_) {
        std::static_pointer_cast<DiningTableBuildItemView>(item)->RefreshDivider();
    }
}

}  // namespace corvalla::presentation::management::views
