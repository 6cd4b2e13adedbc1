/*
 * Turns each list of quits into one text for the view. Initialize makes the subscription, its
 * handler builds the body from localized lines, and the destructor ends it.
 */
#include "economy/staff/notification/StaffFiredNotificationController.h"

#include <string>

#include "economy/staff/StaffTypeExtensions.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::economy::staff::notification {

using shell::services::localization::LocalizationService;

StaffFiredNotificationController::StaffFiredNotificationController(
    std::shared_ptr<IStaffFiredNotificationView> view,
    std::shared_ptr<IStaffFiredNotificationProvider> staffFiredNotificationProvider)
    : view_(std::move(view)), staffFiredNotificationProvider_(std::move(staffFiredNotificationProvider)) {}

// The handler uses view_, and members are destroyed before the base class, so the subscription has
// to end here.
StaffFiredNotificationController::~StaffFiredNotificationController() {
    disposer_->Dispose();
}

// Call it once: a second call would subscribe again and show each notice twice.
void StaffFiredNotificationController::Initialize() {
    disposer_->Add(staffFiredNotificationProvider_->OnShowFiredNotification().Subscribe(
        [this](const std::vector<std::pair<world::AreaType, int>>& quits) {
            std::string body;
            for (const auto& [area, count] : quits) {
                // The break goes before each line but the first, so two quits give two lines and
                // no trailing break.
                if (!body.empty()) {
                    body += "\n";
                }
                body += LocalizationService::FiredStaffByArea(area, count);
            }
            view_->ShowNotification(LocalizationService::FiredStaffNotification(), body);
        }));
}

}  // namespace corvalla::economy::staff::notification
