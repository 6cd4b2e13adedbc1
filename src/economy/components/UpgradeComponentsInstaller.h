#pragma once

#include "economy/components/UpgradeableComponentModel.h"
#include "economy/components/UpgradeableComponentsEffectModel.h"
#include "platform/di/Context.h"

namespace corvalla::economy::components {

// Game scene: the factories the areas make their components and effects with. (The upgrades tab,
// the management panel's opener and the in-world visuals join them with their views.)
class UpgradeComponentsInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindFactory<UpgradeableComponentModel::Factory>();
        context.BindFactory<UpgradeableComponentsEffectModel::Factory>();
    }
};

}  // namespace corvalla::economy::components
