#pragma once

#include "platform/di/Context.h"

namespace corvalla::app {

// The project's core services, all single under their interfaces, in this order:
//   1-4. CrashReportingSdkService (non-lazy), AttributionSdkService, AdvertiserIdentifierService,
//        SocialSdkService: come with the outside services;
//   5. PreferencesService (IPreferences);
//   6. AudioService: comes with the audio service;
//   7. NetworkConnectionService (ticked every frame);
//   8. SceneManagementService;
//   9. ScreenTransitionService;
//  10. RandomNumberService;
//  11. TutorialEventBus: comes with the tutorials;
//  12. DataPlatformInstaller (telemetry);
//  13. PushNotificationInstaller;
//  14. RewardedVideoServiceInstaller;
//  15. TimeService.
class ServiceInstaller {
public:
    void InstallBindings(platform::di::Context& context);
};

}  // namespace corvalla::app
