/*
 * A plain mutable holder for one reminder, filled by the constructor and changed through the
 * setters. It checks and converts nothing: colour markers stay in the title and text, and a fire
 * time in the past is accepted, so those matters fall to the code that schedules it.
 */
#pragma once

#include <string>
#include <utility>

#include "outside/push_notifications/IPushNotification.h"

namespace corvalla::outside::push_notifications {

class PushNotification final : public IPushNotification {
public:
    PushNotification(PushNotificationType type, std::string title, std::string text,
                     platform::time::DateTimeOffset fireTime, std::string intentData = {})
        : type_(type),
          title_(std::move(title)),
          text_(std::move(text)),
          intentData_(std::move(intentData)),
          fireTime_(fireTime) {}

    PushNotificationType Type() const override { return type_; }
    void SetType(PushNotificationType type) override { type_ = type; }
    // The string getters return references into this object; they must not outlive it, and they
    // show the new value after a setter call.
    const std::string& Title() const override { return title_; }
    void SetTitle(std::string title) override { title_ = std::move(title); }
    const std::string& Text() const override { return text_; }
    void SetText(std::string text) override { text_ = std::move(text); }
    const std::string& IntentData() const override { return intentData_; }
    void SetIntentData(std::string intentData) override { intentData_ = std::move(intentData); }
    platform::time::DateTimeOffset FireTime() const override { return fireTime_; }
    void SetFireTime(platform::time::DateTimeOffset fireTime) override { fireTime_ = fireTime; }

private:
    PushNotificationType type_;
    std::string title_;
    std::string text_;
    std::string intentData_;
    platform::time::DateTimeOffset fireTime_;
};

}  // namespace corvalla::outside::push_notifications
