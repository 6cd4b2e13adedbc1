#include "presentation/components/AreaViewControllers.h"

#include "platform/engine/SceneObject.h"
#include "platform/rx/Disposable.h"

namespace corvalla::presentation::components {

platform::rx::DisposablePtr AreaViewControllers::CreatePanelOpener(
    world::rooms::IUpgradeableRoomView&,
    std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>,
    std::shared_ptr<world::rooms::IUnlockableFeatureProvider>) {
    return platform::rx::Disposable::Empty();
}

platform::rx::DisposablePtr AreaViewControllers::CreateComponentVisuals(
    std::shared_ptr<world::rooms::IUnlockableFeatureProvider> unlockFlag,
    std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components,
    world::rooms::IUpgradeableRoomView& view) {
    // A drawn view is a component of its scene object, which owns it.
    auto* component = dynamic_cast<platform::engine::Component*>(&view);
    auto object = component ? component->GetSceneObject() : nullptr;
    auto drawn =
        object ? object->GetComponent<economy::components::IUpgradeableRoomComponentsView>() : nullptr;
    if (!drawn) {
        return platform::rx::Disposable::Empty();
    }
    auto controller =
        componentVisuals_->Create(std::move(unlockFlag), std::move(components), std::move(drawn));
    return platform::rx::Disposable::Create([controller]() mutable { controller.reset(); });
}

}  // namespace corvalla::presentation::components
