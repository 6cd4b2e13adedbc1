#pragma once

#include "economy/stats/StatValue2.h"
#include "economy/stats/StatValueBasic.h"
#include "platform/di/Context.h"

namespace corvalla::economy::stats {

// Game scene: the factories of stat values.
class StatsInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindFactory<StatValueBasic::Factory>();
        context.BindFactory<StatValue2::Factory>();
    }
};

}  // namespace corvalla::economy::stats
