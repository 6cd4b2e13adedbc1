#pragma once

#include "economy/stats/BonusNode.h"
#include "economy/stats/BonusTree.h"
#include "economy/stats/BonusTreeInitializer.h"
#include "platform/di/Context.h"

namespace corvalla::economy::stats {

// Game scene: the bonus tree, its node factory, and its filling with one node per stat type
// (made at start).
class BonusTreeInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.Bind<BonusTreeInitializer>().AsSingle().NonLazy();
        context.BindInterfacesTo<BonusTree>().AsSingle();
        context.BindFactory<BonusNode::Factory>();
    }
};

}  // namespace corvalla::economy::stats
