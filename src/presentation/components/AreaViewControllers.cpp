/*
 * Finds the engine components behind a room view and builds their controllers through injected
 * factories. Both methods go from the view to its scene object, look up the interface they need
 * and return a disposable that owns the new controller. Where the scene object or the interface is
 * absent, the disposable is empty and nothing is created.
 */
#include "presentation/components/AreaViewControllers.h"

#include "platform/engine/SceneObject.h"
#include "platform/rx/Disposable.h"

namespace corvalla::presentation::components {

namespace {

// Gives null for a view that is not an engine component, so callers test the result before using
// it.
std::shared_ptr<platform::engine::SceneObject> ObjectOf(world::rooms::IUpgradeableRoomView& view) {
    // A drawn view is a component of its scene object, which owns it.
    auto* component = dynamic_cast<platform::engine::Component*>(&view);
    return component ? component->GetSceneObject() : nullptr;
}

}  // namespace

platform::rx::DisposablePtr AreaViewControllers::CreatePanelOpener(
    world::rooms::IUpgradeableRoomView& view,
    std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components,
    std::shared_ptr<world::rooms::IUnlockableFeatureProvider> unlockFlag) {
    auto object = ObjectOf(view);
    auto inWorld = object ? object->GetComponentInChildren<world::area_management::IOpenAreaManagementPanelView>(true)
                          : nullptr;
    // A dynamic_cast of a null pointer gives null, so this line needs no check of its own when no
    // button was found.
    auto* buttonComponent = dynamic_cast<platform::engine::Component*>(inWorld.get());
    if (!inWorld || buttonComponent == nullptr) {
        return platform::rx::Disposable::Empty();
    }
    auto button = panelButtons_->Create(buttonComponent->GetSceneObject(), std::move(inWorld));
    auto controller = panelOpeners_->Create(std::move(button), std::move(components), std::move(unlockFlag));
    // The lambda's copy keeps the controller alive after this method returns; mutable is what lets
    // disposal reset that copy.
    return platform::rx::Disposable::Create([controller]() mutable { controller.reset(); });
}

platform::rx::DisposablePtr AreaViewControllers::CreateComponentVisuals(
    std::shared_ptr<world::rooms::IUnlockableFeatureProvider> unlockFlag,
    std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components,
    world::rooms::IUpgradeableRoomView& view) {
    auto object = ObjectOf(view);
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
