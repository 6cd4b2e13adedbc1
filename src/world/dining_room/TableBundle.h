#pragma once

#include <memory>
#include <utility>

#include "foundation/extensions/AbstractProviderModifierBundle.h"
#include "world/dining_room/ITableModifier.h"
#include "world/dining_room/ITableProvider.h"
#include "world/dining_room/TableModel.h"

namespace corvalla::world::dining_room {

// The read and write sides of one dining table.
class TableBundle final
    : public foundation::extensions::AbstractProviderModifierBundle<ITableProvider, ITableModifier,
                                                                    TableModel> {
public:
    explicit TableBundle(const std::shared_ptr<TableModel>& model)
        : AbstractProviderModifierBundle(model), components_(model) {}
    // A table seen through its three sides, each given on its own (stand-ins in tests).
    TableBundle(std::shared_ptr<ITableProvider> provider, std::shared_ptr<ITableModifier> modifier,
                std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components)
        : AbstractProviderModifierBundle(std::move(provider), std::move(modifier)),
          components_(std::move(components)) {}

    // The table as the collection of its own components (what the management panel shows).
    const std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>& Components()
        const {
        return components_;
    }

private:
    std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components_;
};

}  // namespace corvalla::world::dining_room
