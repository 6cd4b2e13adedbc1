/*
 * Registers the project's services with one dependency-injection context, in a fixed sequence that
 * starts with the outside SDKs and ends with the time service. The code only describes bindings:
 * it makes no service itself and leaves construction to the context. Analytics, push notifications
 * and rewarded video are handed to installers of their own, which write into the same context.
 */
#include "app/ServiceInstaller.h"

#include <string>
#include <string_view>

#include "outside/analytics/DataPlatformInstaller.h"
#include "outside/push_notifications/PushNotificationInstaller.h"
#include "outside/rewarded_video/RewardedVideoServiceInstaller.h"
#include "outside/sdk/OutsideSdkInstaller.h"
#include "presentation/tutorials/TutorialEventBus.h"
#include "shell/services/audio/AudioPlayer.h"
#include "shell/services/audio/AudioService.h"
#include "shell/services/network/NetworkConnectionService.h"
#include "shell/services/preferences/PreferencesService.h"
#include "shell/services/random/RandomNumberService.h"
#include "shell/services/scenes/SceneManagementService.h"
#include "shell/services/scenes/ScreenTransitionService.h"
#include "shell/services/time/TimeService.h"

namespace corvalla::app {

namespace {
// Reaches the analytics installer as a std::string copy, made explicitly because a string_view
// does not convert to one by itself.
constexpr std::string_view kApplicationIdentifier = "com.corvalla.game";
}  // namespace

void ServiceInstaller::InstallBindings(platform::di::Context& context) {
    // 1-4: CrashReportingSdkService (non-lazy), AttributionSdkService, AdvertiserIdentifierService,
    //      SocialSdkService, as far as the player's consent allows them.
    context.Install<outside::sdk::OutsideSdkInstaller>();
    // Bound by interface, so other classes ask for the service's interfaces and not for this
    // concrete type.
    context.BindInterfacesTo<shell::services::preferences::PreferencesService>().AsSingle();
    context.BindInterfacesTo<shell::services::audio::AudioPlayer>().AsSingle();
    context.BindInterfacesTo<shell::services::audio::AudioService>().AsSingle();
    context.BindInterfacesTo<shell::services::network::NetworkConnectionService>().AsSingle();
    context.BindInterfacesTo<shell::services::scenes::SceneManagementService>().AsSingle();
    context.BindInterfacesTo<shell::services::scenes::ScreenTransitionService>().AsSingle();
    context.BindInterfacesTo<shell::services::random::RandomNumberService>().AsSingle();
    // Names its one interface outright instead of taking whatever the class lists, so the bus is
    // registered here under ITutorialEventBus alone.
    context.Bind<presentation::tutorials::ITutorialEventBus>().To<presentation::tutorials::TutorialEventBus>().AsSingle();
    // CORVALLA_VERSION is the macro that main prints for the version action, so analytics and the
    // command line report the same version.
    context.Install<outside::analytics::DataPlatformInstaller>(std::string(kApplicationIdentifier),
                                                               std::string(CORVALLA_VERSION));
    context.Install<outside::push_notifications::PushNotificationInstaller>();
    context.Install<outside::rewarded_video::RewardedVideoServiceInstaller>();
    context.BindInterfacesTo<shell::services::time::TimeService>().AsSingle();
}

}  // namespace corvalla::app
