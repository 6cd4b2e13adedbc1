#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/ingame_notifications/IIngameNotificationProvider.h"
#include "economy/staff/IAreaStaffPaymentNotificationProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/Subject.h"
#include "world/rooms/IRevenueNotificationProvider.h"

namespace corvalla::economy::ingame_notifications {

// Turns the wages paid at each shift end (Wage, "-") and the revenue an area reports (Revenue,
// "+") into HUD toasts: the area's cost icon, the sign, the amount with the cash icon and the
// area's name. Wages of a time away are not paid through the shift ends and show no toast.
class IngameNotificationModel final : public foundation::lifetime::AbstractDisposableFeature,
                                      public IIngameNotificationProvider,
                                      public IIngameNotificationModifier,
                                      public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<IIngameNotificationProvider, IIngameNotificationModifier>;
    using Dependencies = platform::di::Deps<staff::IAreaStaffPaymentNotificationProvider,
                                            platform::di::List<world::rooms::IRevenueNotificationProvider>>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    IngameNotificationModel(
        std::shared_ptr<staff::IAreaStaffPaymentNotificationProvider> areaStaffCollectionNotificationProvider,
        std::vector<std::shared_ptr<world::rooms::IRevenueNotificationProvider>>
            revenueNotificationProviders);
    ~IngameNotificationModel() override;

    void Initialize() override;

    platform::rx::Observable<std::pair<InGameNotificationType, std::string>> OnShowNotification()
        const override {
        return onShowNotification_;
    }
    void ShowNotification(InGameNotificationType type, const std::string& text) override {
        onShowNotification_.OnNext({type, text});
    }

private:
    std::shared_ptr<staff::IAreaStaffPaymentNotificationProvider> areaStaffCollectionNotificationProvider_;
    std::vector<std::shared_ptr<world::rooms::IRevenueNotificationProvider>> revenueNotificationProviders_;
    platform::rx::Subject<std::pair<InGameNotificationType, std::string>> onShowNotification_;
};

}  // namespace corvalla::economy::ingame_notifications
