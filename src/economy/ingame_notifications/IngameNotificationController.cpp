/*
 * Passes each toast from the provider to the view, looking up its look on the way. Nothing is
 * shown until Initialize has subscribed.
 */
#include "economy/ingame_notifications/IngameNotificationController.h"

namespace corvalla::economy::ingame_notifications {

IngameNotificationController::IngameNotificationController(
    std::shared_ptr<IIngameNotificationView> view,
    std::shared_ptr<IIngameNotificationProvider> ingameNotificationProvider,
    std::shared_ptr<IIngameNotificationConfig> config)
    : view_(std::move(view)),
      ingameNotificationProvider_(std::move(ingameNotificationProvider)),
      config_(std::move(config)) {}

void IngameNotificationController::Initialize() {
    disposer_->Add(ingameNotificationProvider_->OnShowNotification().Subscribe(
        [this](const std::pair<InGameNotificationType, std::string>& toast) {
            // Colour and duration are read per toast, not stored at subscription. The pair holds
            // the type first and the text second; the type only picks the colour.
            view_->ShowNotification(toast.second, config_->GetBackgroundColorForNotificationType(toast.first),
                                    config_->ShowDuration());
        }));
}

}  // namespace corvalla::economy::ingame_notifications
