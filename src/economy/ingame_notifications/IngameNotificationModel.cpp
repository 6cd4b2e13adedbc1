/*
 * Merges two kinds of source, staff wages and area revenue, into one stream of toasts. Initialize
 * subscribes to them, and each report is turned into text and sent through ShowNotification, the
 * same entry other callers use through the modifier interface. Disposal completes the stream.
 */
#include "economy/ingame_notifications/IngameNotificationModel.h"

#include "economy/staff/StaffTypeExtensions.h"
#include "platform/rx/Disposable.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::economy::ingame_notifications {

using shell::services::localization::LocalizationService;

IngameNotificationModel::IngameNotificationModel(
    std::shared_ptr<staff::IAreaStaffPaymentNotificationProvider> areaStaffCollectionNotificationProvider,
    std::vector<std::shared_ptr<world::rooms::IRevenueNotificationProvider>> revenueNotificationProviders)
    : areaStaffCollectionNotificationProvider_(std::move(areaStaffCollectionNotificationProvider)),
      revenueNotificationProviders_(std::move(revenueNotificationProviders)) {
    // Tells listeners that no more toasts will come once the disposer runs.
    disposer_->Add(platform::rx::Disposable::Create([this] { onShowNotification_.OnCompleted(); }));
}

IngameNotificationModel::~IngameNotificationModel() {
    // The destructor body runs before the members are destroyed, so the completion callback still
    // finds its subject alive.
    disposer_->Dispose();
}

void IngameNotificationModel::Initialize() {
    // Wages arrive by staff type, so the type is mapped to its area first; both kinds of toast
    // then share one text builder, told apart by the flag.
    disposer_->Add(areaStaffCollectionNotificationProvider_->OnPayedWagesByStaff().Subscribe(
        [this](const std::pair<staff::StaffType, double>& wages) {
            ShowNotification(InGameNotificationType::Wage,
                             LocalizationService::NotificationText(
                                 {staff::StaffTypeExtensions::ToAreaType(wages.first), wages.second}, true));
        }));
    // One subscription per provider; an empty list simply gives no revenue toasts.
    for (const auto& provider : revenueNotificationProviders_) {
        disposer_->Add(provider->OnReceivedRevenueBySource().Subscribe(
            [this](const std::pair<world::AreaType, double>& revenue) {
                ShowNotification(InGameNotificationType::Revenue,
                                 LocalizationService::NotificationText(revenue, false));
            }));
    }
}

}  // namespace corvalla::economy::ingame_notifications
