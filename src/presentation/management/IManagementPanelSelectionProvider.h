/*
 * Exposes the selected category as a read-only reactive property, so that consumers can subscribe
 * to it but not set it.
 */
#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "presentation/management/ManagementCategoryType.h"

namespace corvalla::presentation::management {

class IManagementPanelSelectionProvider {
public:
    virtual ~IManagementPanelSelectionProvider() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<ManagementCategoryType>& SelectedCategory() const = 0;
};

}  // namespace corvalla::presentation::management
