/*
 * Lets a caller change the build panel's selected category without handing it the readable
 * property.
 */
#pragma once

#include "presentation/management/ManagementCategoryType.h"

namespace corvalla::presentation::management {

class IManagementPanelSelectionModifier {
public:
    virtual ~IManagementPanelSelectionModifier() = default;
    virtual void SetSelectedCategory(ManagementCategoryType type) = 0;
};

}  // namespace corvalla::presentation::management
