/*
 * Declares the controller that joins one staff tab view to the current staff selection. The view
 * is passed in through the factory, while the selection and the icons are ordinary dependencies.
 * Two lifetimes are kept apart: the subscription to the selection lasts as long as the controller,
 * those of a single bundle only until the next bundle arrives.
 */
#pragma once

#include <memory>

#include "economy/staff/IStaffManagementSelectionProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/rx/SerialDisposable.h"
#include "presentation/staff/IStaffManagementTabView.h"
#include "presentation/staff/StaffIconsConfig.h"

namespace corvalla::presentation::staff {

// Fills the staff tab from the selected staff type and hires and fires through its buttons; only
// the type shown drives the tab.
class StaffManagementTabController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<IStaffManagementTabView>>,
                           economy::staff::IStaffManagementSelectionProvider, StaffIconsConfig>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Factory =
        platform::di::Factory<StaffManagementTabController, std::shared_ptr<IStaffManagementTabView>>;

    // Rejects a null view. It subscribes to the selection straight away, so the tab may be filled
    // before the constructor returns.
    StaffManagementTabController(std::shared_ptr<IStaffManagementTabView> view,
                                 std::shared_ptr<economy::staff::IStaffManagementSelectionProvider> selection,
                                 std::shared_ptr<StaffIconsConfig> icons);
    ~StaffManagementTabController() override;

private:
    // Replaces the wiring of the previous bundle; the bundle must not be null, which the caller
    // checks.
    void SetUpSelection(const std::shared_ptr<economy::staff::AreaStaffBundle>& bundle);
    // Redraws the whole tab from the provider's current values and keeps no copy of them.
    void UpdateVisuals(const economy::staff::IAreaStaffProvider& staff);

    std::shared_ptr<IStaffManagementTabView> view_;
    std::shared_ptr<economy::staff::IStaffManagementSelectionProvider> selection_;
    std::shared_ptr<StaffIconsConfig> icons_;
    // Holds at most one group, that of the bundle on show. It is created with the object, so it is
    // ready when the constructor body hands it to disposer_.
    std::shared_ptr<platform::rx::SerialDisposable> selectionGroup_ =
        std::make_shared<platform::rx::SerialDisposable>();
};

}  // namespace corvalla::presentation::staff
