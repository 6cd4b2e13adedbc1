/*
 * Declares the link between the toast stream and one view. The view is a factory argument, so
 * whoever makes the controller supplies it, while the provider and the configuration are listed as
 * ordinary dependencies. The maker must also call Initialize, since the class does not implement
 * the initializable hook, and the destructor ends the subscription made there.
 */
#pragma once

#include <memory>

#include "economy/ingame_notifications/IIngameNotificationConfig.h"
#include "economy/ingame_notifications/IIngameNotificationProvider.h"
#include "economy/ingame_notifications/IIngameNotificationView.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Context.h"
#include "platform/di/Dependencies.h"

namespace corvalla::economy::ingame_notifications {

// Shows each toast on the HUD's container in its type's colour for the configured time.
class IngameNotificationController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<IIngameNotificationView>>,
                           IIngameNotificationProvider, IIngameNotificationConfig>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    IngameNotificationController(std::shared_ptr<IIngameNotificationView> view,
                                 std::shared_ptr<IIngameNotificationProvider> ingameNotificationProvider,
                                 std::shared_ptr<IIngameNotificationConfig> config);
    // The subscription's callback uses view_ and config_ through this, so it is disposed here,
    // while both members still exist.
    ~IngameNotificationController() override { disposer_->Dispose(); }
    using Factory =
        platform::di::Factory<IngameNotificationController, std::shared_ptr<IIngameNotificationView>>;

    // The HUD calls it right after making the controller.
    void Initialize();

private:
    // Shared ownership keeps the view usable for as long as a toast can arrive.
    std::shared_ptr<IIngameNotificationView> view_;
    std::shared_ptr<IIngameNotificationProvider> ingameNotificationProvider_;
    std::shared_ptr<IIngameNotificationConfig> config_;
};

}  // namespace corvalla::economy::ingame_notifications
