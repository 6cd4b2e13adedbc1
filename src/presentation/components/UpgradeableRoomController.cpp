/*
 * Carries one area's component levels, unlock flag and tab selection over to its view and the
 * camera. The constructor draws the starting levels and sets up the subscriptions that drive
 * everything afterwards. A selection passes the area check, is stored in highlighted_ and has its
 * level followed through following_; each level received then leads through Highlight to
 * FocusComponent.
 */
#include "presentation/components/UpgradeableRoomController.h"

#include "platform/core/Errors.h"

namespace corvalla::presentation::components {

UpgradeableRoomController::UpgradeableRoomController(
    std::shared_ptr<world::rooms::IUnlockableFeatureProvider> unlockFlag,
    std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components,
    std::shared_ptr<economy::components::IUpgradeableRoomComponentsView> view,
    std::shared_ptr<economy::components::IAreaUpgradeTabProvider> upgradeTab,
    std::shared_ptr<world::area_management::IAreaManagementPanelProvider> panel,
    std::shared_ptr<camera::IGameCameraModifier> camera,
    std::shared_ptr<effects::ISmokeParticleEffectModifier> smoke)
    : unlockFlag_(std::move(unlockFlag)),
      components_(std::move(components)),
      view_(std::move(view)),
      upgradeTab_(std::move(upgradeTab)),
      panel_(std::move(panel)),
      camera_(std::move(camera)),
      smoke_(std::move(smoke)) {
    // The checks come before the first subscription, so a throw leaves none behind that points to
    // this object.
    if (!unlockFlag_) {
        throw platform::core::ArgumentNullError("unlockFlag");
    }
    if (!components_) {
        throw platform::core::ArgumentNullError("components");
    }
    if (!view_) {
        throw platform::core::ArgumentNullError("view");
    }
    // Registered once, this covers whichever selection subscription it holds at disposal.
    disposer_->Add(following_);
    for (const auto& [componentId, bundle] : components_->UpgradeableComponents()) {
        const int id = componentId;
        // Level gives its current value on subscribing, and Skip(1) drops it. A component at level
        // 3 is thus drawn below without smoke, and a later change to 4 redraws it with smoke.
        disposer_->Add(bundle->Provider()->Level().Skip(1).Subscribe(
            [this, id](int level) { UpdateViewComponent(id, level, true); }));
        UpdateViewComponent(id, bundle->Provider()->Level().Value(), false);
    }
    disposer_->Add(
        unlockFlag_->IsUnlocked().Subscribe([this](bool isUnlocked) { view_->SetIsUnlocked(isUnlocked); }));
    disposer_->Add(upgradeTab_->CurrentSelectedComponent().Subscribe(
        [this](const std::shared_ptr<Bundle>& selected) { OnSelection(selected); }));
    disposer_->Add(panel_->IsOpen().Subscribe([this](bool isOpen) { OnPanelOpen(isOpen); }));
}

UpgradeableRoomController::~UpgradeableRoomController() {
    // The subscriptions capture a bare this, so they must end before the members are destroyed.
    disposer_->Dispose();
}

// A matching area type is not enough: the bundle must be the very object held in this area's
// collection.
bool UpgradeableRoomController::IsAreaCurrentArea(const std::shared_ptr<Bundle>& bundle) const {
    if (!bundle || panel_->AreaType().Value() != components_->AreaType()) {
        return false;
    }
    for (const auto& entry : components_->UpgradeableComponents()) {
        if (entry.second == bundle) {
            return true;
        }
    }
    return false;
}

void UpgradeableRoomController::UpdateViewComponent(int componentId, int level, bool showParticles) {
    view_->UpdateComponent(componentId, level);
    if (showParticles) {
        smoke_->ShowAt(view_->GetPositionOfFirstItemForComponent(componentId));
    }
}

void UpgradeableRoomController::OnSelection(const std::shared_ptr<Bundle>& selected) {
    if (!IsAreaCurrentArea(selected)) {
        // Another area's component, or none: this area's flash stays until the panel closes, but
        // no longer follows anything.
        following_->Clear();
        return;
    }
    // Must run before highlighted_ is overwritten, because StopHighlight reads from it which
    // component to switch off.
    if (highlighted_ && highlighted_ != selected) {
        StopHighlight();
    }
    // Stored before subscribing, since the current level arrives at once and the callback flashes
    // only the bundle found here.
    highlighted_ = selected;
    // The selected component's level now and after each upgrade; the subscription is replaced by
    // the next selection, so an earlier selection never flashes again.
    following_->Set(selected->Provider()->Level().Subscribe([this,
                                                             weak = std::weak_ptr<Bundle>(selected)](int) {
        // The weak pointer keeps a subscription to the bundle's own level from holding the bundle
        // alive.
        auto bundle = weak.lock();
        if (bundle && bundle == highlighted_ && bundle == upgradeTab_->CurrentSelectedComponent().Value()) {
            Highlight(*bundle);
        }
    }));
}

void UpgradeableRoomController::OnPanelOpen(bool isOpen) {
    if (!isOpen) {
        // Cleared first, so no level change can start the flash again.
        following_->Clear();
        StopHighlight();
    }
}

void UpgradeableRoomController::Highlight(const Bundle& bundle) {
    const auto& provider = *bundle.Provider();
    view_->Highlight(provider.ComponentId(), provider.Level().Value(), provider.NextLevel().Value());
    FocusComponent(bundle);
}

void UpgradeableRoomController::StopHighlight() {
    if (!highlighted_) {
        return;
    }
    // The local pointer keeps the bundle for the call below, while highlighted_ is already empty.
    const auto bundle = std::move(highlighted_);
    highlighted_.reset();
    view_->StopHighlight(bundle->Provider()->ComponentId(), bundle->Provider()->Level().Value());
}

void UpgradeableRoomController::FocusComponent(const Bundle& bundle) {
    const auto point = view_->GetFocusPointForComponent(bundle.Provider()->ComponentId());
    // Read at each flash, so the camera call can differ between two upgrades of one selection.
    if (panel_->IsOpen().Value()) {
        camera_->FocusOnNonRestorable(point, true, camera::CameraZoomLevel::Focus);
    } else {
        camera_->FocusOn(point, true, camera::CameraZoomLevel::Focus);
    }
}

}  // namespace corvalla::presentation::components
