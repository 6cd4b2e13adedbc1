#pragma once

#include <map>
#include <memory>

#include "presentation/management/IBuildItemView.h"
#include "presentation/management/IDiningTableBuildItemView.h"
#include "world/AreaType.h"

namespace corvalla::presentation::management {

// A category of the build panel: the table items pinned on top, the room items below.
class IManagerPanelCategoryView {
public:
    virtual ~IManagerPanelCategoryView() = default;
    // Places the item after those added before; one item per area type (InvalidOperationError
    // for a second).
    virtual void AddBuildItem(world::AreaType areaType, const std::shared_ptr<IBuildItemView>& view) = 0;
    virtual void AddPinnedItem(const std::shared_ptr<IDiningTableBuildItemView>& view) = 0;
    virtual const std::map<world::AreaType, std::shared_ptr<IBuildItemView>>& BuildItemViews() const = 0;
};

}  // namespace corvalla::presentation::management
