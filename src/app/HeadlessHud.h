/*
 * Runs three HUD controllers without drawing anything. The constructor only stores the injected
 * factories and the scheduler; Initialize then builds each headless view, has the matching factory
 * create a controller over it, and starts that controller. Each view is shared between this object
 * and the factory call, so outside code can look at the same view the controller was created with.
 */
#pragma once

#include <memory>

#include "economy/ingame_notifications/HeadlessIngameNotificationView.h"
#include "economy/ingame_notifications/IngameNotificationController.h"
#include "economy/staff/notification/HeadlessStaffFiredNotificationView.h"
#include "economy/staff/notification/StaffFiredNotificationController.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/IScheduler.h"
#include "world/power/HeadlessPowerConsumptionView.h"
#include "world/power/PowerConsumptionController.h"

namespace corvalla::app {

// Stands in for the HUD until it is drawn: makes the controllers the HUD owns, over headless
// views, so the staff-quit notices, the cash toasts and the power label run in the game scene.
class HeadlessHud final : public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<economy::staff::notification::StaffFiredNotificationController::Factory,
                           economy::ingame_notifications::IngameNotificationController::Factory,
                           platform::rx::IScheduler, world::power::PowerConsumptionController::Factory>;
    // Only keeps what it is given; no view or controller exists until Initialize has run.
    HeadlessHud(
        std::shared_ptr<economy::staff::notification::StaffFiredNotificationController::Factory> staffFired,
        std::shared_ptr<economy::ingame_notifications::IngameNotificationController::Factory> toasts,
        std::shared_ptr<platform::rx::IScheduler> scheduler,
        std::shared_ptr<world::power::PowerConsumptionController::Factory> power)
        : staffFiredFactory_(std::move(staffFired)),
          toastsFactory_(std::move(toasts)),
          scheduler_(std::move(scheduler)),
          powerFactory_(std::move(power)) {}

    // Builds the three pairs one after another, each in the same order: view, controller, start.
    // Meant to run once: a second call would replace the stored views and controllers with new
    // ones.
    void Initialize() override {
        // The only one of the three views that takes the scheduler; the other two are built
        // without arguments.
        staffFiredView =
            std::make_shared<economy::staff::notification::HeadlessStaffFiredNotificationView>(
                scheduler_);
        staffFired_ = staffFiredFactory_->Create(staffFiredView);
        // Started only after the controller has been stored with its view in place; the factory's
        // Create is not relied on to start it.
        staffFired_->Initialize();
        toastsView = std::make_shared<economy::ingame_notifications::HeadlessIngameNotificationView>();
        toasts_ = toastsFactory_->Create(toastsView);
        toasts_->Initialize();
        powerView = std::make_shared<world::power::HeadlessPowerConsumptionView>();
        power_ = powerFactory_->Create(powerView);
        power_->Initialize();
    }

    // The views are public so that callers can read them; all three are null before Initialize.
    std::shared_ptr<economy::staff::notification::HeadlessStaffFiredNotificationView> staffFiredView;
    std::shared_ptr<economy::ingame_notifications::HeadlessIngameNotificationView> toastsView;
    std::shared_ptr<world::power::HeadlessPowerConsumptionView> powerView;

private:
    std::shared_ptr<economy::staff::notification::StaffFiredNotificationController::Factory>
        staffFiredFactory_;
    std::shared_ptr<economy::ingame_notifications::IngameNotificationController::Factory> toastsFactory_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    // Held here so that the controllers live at least as long as this object, since the factory's
    // result is kept nowhere else in this class.
    std::shared_ptr<economy::staff::notification::StaffFiredNotificationController> staffFired_;
    std::shared_ptr<economy::ingame_notifications::IngameNotificationController> toasts_;
    std::shared_ptr<world::power::PowerConsumptionController::Factory> powerFactory_;
    std::shared_ptr<world::power::PowerConsumptionController> power_;
};

}  // namespace corvalla::app
