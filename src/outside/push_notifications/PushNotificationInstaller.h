#pragma once

#include "platform/di/Installer.h"

namespace corvalla::outside::push_notifications {

// Project context: the notification factory, the connection factory, the schedule cache, the
// service and the two reminder schedulers (started with the context).
class PushNotificationInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::outside::push_notifications
