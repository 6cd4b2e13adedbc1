/*
 * Registers the push notification classes with the container, each as a single shared instance.
 * The service and the reminder schedulers meet in the schedule cache: the service writes it and
 * the schedulers' planning rule reads it.
 */
#include "outside/push_notifications/PushNotificationInstaller.h"

#include "outside/push_notifications/PushNotificationConnectionFactory.h"
#include "outside/push_notifications/PushNotificationFactory.h"
#include "outside/push_notifications/PushNotificationPersistence.h"
#include "outside/push_notifications/PushNotificationService.h"
#include "outside/push_notifications/schedulers/DayOnePushNotificationScheduler.h"
#include "outside/push_notifications/schedulers/MaxIdleCashPushNotificationScheduler.h"
#include "platform/di/Context.h"

namespace corvalla::outside::push_notifications {

void PushNotificationInstaller::InstallBindings(platform::di::Context& context) {
    context.BindInterfacesTo<PushNotificationFactory>().AsSingle();
    context.BindInterfacesTo<PushNotificationConnectionFactory>().AsSingle();
    // A single instance matters here: the cache is read only at construction, so a second instance
    // would keep its own map and overwrite the first one's entries with its next write.
    context.BindInterfacesTo<PushNotificationPersistence>().AsSingle();
    context.BindInterfacesTo<PushNotificationService>().AsSingle();
    context.BindInterfacesAndSelfTo<schedulers::DayOnePushNotificationScheduler>().AsSingle();
    // This scheduler lists no interfaces of its own, so it is bound under its own type as well.
    context.BindInterfacesAndSelfTo<schedulers::MaxIdleCashPushNotificationScheduler>().AsSingle();
}

}  // namespace corvalla::outside::push_notifications
