#pragma once

#include "platform/di/Context.h"
#include "presentation/analytics/AnalyticsService.h"
#include "presentation/analytics/DataPlatformAnalyticsProvider.h"
#include "shell/services/sessions/SessionService.h"

namespace corvalla::presentation::analytics {

// The savegame scene's analytics: AnalyticsService, SessionService and the telemetry provider,
// each single under its interfaces.
class AnalyticsInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesAndSelfTo<AnalyticsService>().AsSingle();
        context.BindInterfacesTo<shell::services::sessions::SessionService>().AsSingle();
        context.BindInterfacesTo<DataPlatformAnalyticsProvider>().AsSingle();
    }
};

}  // namespace corvalla::presentation::analytics
