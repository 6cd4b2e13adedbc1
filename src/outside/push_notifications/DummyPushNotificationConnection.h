/*
 * Answers each call of the connection interface with a fixed, harmless result, so callers need no
 * special case when there is no device service. Nothing is stored between calls.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/logging/ILogger.h"
#include "outside/push_notifications/IPushNotificationConnection.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::outside::push_notifications {

// Stands in where the game has no notification service: plans nothing, delivers nothing.
class DummyPushNotificationConnection final : public IPushNotificationConnection {
public:
    // The id every "planned" notification gets.
    static constexpr const char* KEditorNotificationId = "EditorNotificationId";

    using Dependencies = platform::di::Deps<foundation::logging::ILogger>;
    explicit DummyPushNotificationConnection(std::shared_ptr<foundation::logging::ILogger> logger)
        : logger_(std::move(logger)) {}

    // Each call returns the same id, so ids from here can't tell two notifications apart.
    std::string Schedule(const IPushNotification&) override { return KEditorNotificationId; }
    void Cancel(const std::string&) override {}
    void CancelAllDisplayed() override {}
    // The stream never emits and never completes, so subscribers simply stay silent.
    platform::rx::Observable<IntentPtr> NotificationReceived() const override {
        return platform::rx::Never<IntentPtr>();
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& Initialized() const override { return initialized_; }
    foundation::optional::Optional<IntentPtr> GetLastNotificationIntent() const override {
        return foundation::optional::Nothing<IntentPtr>();
    }

private:
    std::shared_ptr<foundation::logging::ILogger> logger_;  // kept for a device build's messages
    // True from the start, as there is nothing to set up; code that waits for initialization goes
    // straight on.
    platform::rx::ReactiveProperty<bool> initialized_{true};
};

}  // namespace corvalla::outside::push_notifications
