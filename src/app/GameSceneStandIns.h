#pragma once

#include <memory>

#include "economy/components/IAreaUpgradeTabProvider.h"
#include "platform/di/Context.h"
#include "platform/rx/ReactiveProperty.h"
#include "presentation/tutorials/CompletedTutorialCollection.h"
#include "world/area_management/IAreaManagementPanelProvider.h"

namespace corvalla::app {

// What the game scene's features use of features not built yet, each bound only while nothing
// else binds it.
struct GameSceneStandIns {
    // No component is selected in the upgrades tab.
    class NoUpgradeTabSelection final : public economy::components::IAreaUpgradeTabProvider {
    public:
        const platform::rx::IReadOnlyReactiveProperty<
            std::shared_ptr<economy::components::UpgradeableComponentBundle>>&
        CurrentSelectedComponent() const override {
            return selected_;
        }

    private:
        platform::rx::ReactiveProperty<std::shared_ptr<economy::components::UpgradeableComponentBundle>>
            selected_{std::shared_ptr<economy::components::UpgradeableComponentBundle>{}};
    };

    // The area management panel never opens.
    class ClosedAreaManagementPanel final : public world::area_management::IAreaManagementPanelProvider {
    public:
        const platform::rx::IReadOnlyReactiveProperty<world::AreaType>& AreaType() const override {
            return area_;
        }
        const platform::rx::IReadOnlyReactiveProperty<bool>& IsOpen() const override { return isOpen_; }

    private:
        platform::rx::ReactiveProperty<world::AreaType> area_{world::AreaType::Dining};
        platform::rx::ReactiveProperty<bool> isOpen_{false};
    };

    static void BindMissing(platform::di::Context& context) {
        if (!context.HasBinding<presentation::tutorials::ITutorialCollectionProvider>()) {
            context.Bind<presentation::tutorials::ITutorialCollectionProvider>()
                .To<presentation::tutorials::CompletedTutorialCollection>()
                .AsSingle();
        }
        BindIfMissing<economy::components::IAreaUpgradeTabProvider, NoUpgradeTabSelection>(context);
        BindIfMissing<world::area_management::IAreaManagementPanelProvider, ClosedAreaManagementPanel>(
            context);
    }

private:
    template <class Contract, class StandIn>
    static void BindIfMissing(platform::di::Context& context) {
        if (!context.HasBinding<Contract>()) {
            context.Bind<Contract>().FromInstance(std::make_shared<StandIn>());
        }
    }
};

}  // namespace corvalla::app
