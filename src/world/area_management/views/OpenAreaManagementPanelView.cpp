/*
 * Shows or hides the button by switching its scene object, and does nothing when there is none.
 */
#include "world/area_management/views/OpenAreaManagementPanelView.h"

#include "platform/engine/SceneObject.h"

namespace corvalla::world::area_management::views {

void OpenAreaManagementPanelView::Show(bool isShown) {
    if (auto object = GetSceneObject()) {
        object->SetActive(isShown);
    }
}

}  // namespace corvalla::world::area_management::views
