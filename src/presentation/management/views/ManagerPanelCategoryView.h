#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalList.h"
#include "presentation/management/IManagerPanelCategoryView.h"

namespace corvalla::presentation::management::views {

// One category's page of the build panel: a scrolling list with the pinned table cards first,
// then the room cards in the order they were added.
class ManagerPanelCategoryView final : public IManagerPanelCategoryView {
public:
    explicit ManagerPanelCategoryView(platform::ui::UiElement& parent);

    void AddBuildItem(world::AreaType areaType, const std::shared_ptr<IBuildItemView>& view) override;
    void AddPinnedItem(const std::shared_ptr<IDiningTableBuildItemView>& view) override;
    const std::map<world::AreaType, std::shared_ptr<IBuildItemView>>& BuildItemViews() const override {
        return buildItemViews_;
    }

    // Shown while its category is selected.
    const std::shared_ptr<platform::ui::UiElement>& Root() const { return root_; }

private:
    std::shared_ptr<platform::ui::UiElement> root_;
    std::shared_ptr<platform::ui::VerticalList> pinnedItemsParent_;
    std::shared_ptr<platform::ui::VerticalList> itemsParent_;
    std::map<world::AreaType, std::shared_ptr<IBuildItemView>> buildItemViews_;
    std::vector<std::shared_ptr<IDiningTableBuildItemView>> pinnedItems_;
};

}  // namespace corvalla::presentation::management::views
