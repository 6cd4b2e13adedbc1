/*
 * Joins a notice stream to a view that the caller chooses. The factory takes the view as its
 * argument, while the provider is a declared dependency. Constructing the controller stores both
 * and shows nothing; notices start to reach the view after Initialize, and the destructor stops
 * them.
 */
#pragma once

#include <memory>

#include "economy/staff/notification/IStaffFiredNotificationProvider.h"
#include "economy/staff/notification/IStaffFiredNotificationView.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Context.h"
#include "platform/di/Dependencies.h"

namespace corvalla::economy::staff::notification {

// Shows each staff-quit notice on the HUD: the title and one "<staff> x<count>" line per type.
class StaffFiredNotificationController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<IStaffFiredNotificationView>>,
                           IStaffFiredNotificationProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    StaffFiredNotificationController(
        std::shared_ptr<IStaffFiredNotificationView> view,
        std::shared_ptr<IStaffFiredNotificationProvider> staffFiredNotificationProvider);
    ~StaffFiredNotificationController() override;
    using Factory = platform::di::Factory<StaffFiredNotificationController,
                                          std::shared_ptr<IStaffFiredNotificationView>>;

    // The HUD calls it right after making the controller.
    void Initialize();

private:
    // Shared ownership keeps the view alive for as long as the subscription can call it.
    std::shared_ptr<IStaffFiredNotificationView> view_;
    std::shared_ptr<IStaffFiredNotificationProvider> staffFiredNotificationProvider_;
};

}  // namespace corvalla::economy::staff::notification
