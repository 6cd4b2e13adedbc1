/*
 * Tells the panel view which of its two tab contents to show.
 */
#pragma once

namespace corvalla::presentation::area_management {

enum class AreaManagementPanelTab : int {
    Upgrades = 0,
    Staff = 1,
};

}  // namespace corvalla::presentation::area_management
