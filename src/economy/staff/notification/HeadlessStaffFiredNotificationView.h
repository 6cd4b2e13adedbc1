/*
 * Stands in for the drawn notice by storing its texts and a visible flag. ShowNotification sets
 * them and starts a timer whose callback ends in Hide. One serial slot holds the pending timer.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "economy/staff/notification/IStaffFiredNotificationView.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"

namespace corvalla::economy::staff::notification {

// The notice until the HUD is drawn: shown for five seconds on the game's timer, then hidden.
class HeadlessStaffFiredNotificationView final : public IStaffFiredNotificationView {
public:
    using Interfaces = platform::di::Interfaces<IStaffFiredNotificationView>;
    using Dependencies = platform::di::Deps<platform::rx::IScheduler>;
    explicit HeadlessStaffFiredNotificationView(std::shared_ptr<platform::rx::IScheduler> scheduler)
        : scheduler_(std::move(scheduler)) {}
    // The timer's callback captures this, so a pending one must be cancelled before the object
    // goes.
    ~HeadlessStaffFiredNotificationView() override { sequence_->Dispose(); }

    void ShowNotification(const std::string& titleText, const std::string& bodyText) override {
        sequence_->Clear();
        title = titleText;
        body = bodyText;
        isShown = true;
        ++shown;
        // With notices at 0 and 3 seconds, the first timer is dropped and the hide comes at 8
        // seconds, not 5.
        sequence_->Set(
            platform::rx::Timer(std::chrono::seconds(5), scheduler_).Subscribe([this] { Hide(false); }));
    }
    // The argument is ignored, as there is no animation to skip; title, body and shown keep their
    // values.
    void Hide(bool) override {
        sequence_->Clear();
        isShown = false;
    }

    std::string title, body;
    bool isShown = false;
    int shown = 0;

private:
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    std::shared_ptr<platform::rx::SerialDisposable> sequence_ =
        std::make_shared<platform::rx::SerialDisposable>();
};

}  // namespace corvalla::economy::staff::notification
