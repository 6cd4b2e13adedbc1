#pragma once

#include <string>

namespace corvalla::economy::staff::notification {

// The HUD's staff-quit notice: grows in, stays five seconds, shrinks away.
class IStaffFiredNotificationView {
public:
    virtual ~IStaffFiredNotificationView() = default;

    // Kills a notice still running first, so its hide cannot cut this one short.
    virtual void ShowNotification(const std::string& title, const std::string& body) = 0;
    virtual void Hide(bool instant) = 0;
};

}  // namespace corvalla::economy::staff::notification
