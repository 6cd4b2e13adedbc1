#pragma once

#include <memory>
#include <string>

#include "platform/di/Context.h"
#include "platform/rx/ReactiveProperty.h"
#include "presentation/feedback/IFeedbackBannerModifier.h"
#include "presentation/tutorials/CompletedTutorialCollection.h"

namespace corvalla::app {

// What the game scene's features use of features not built yet, each bound only while nothing
// else binds it.
struct GameSceneStandIns {
    // Refused taps get no banner.
    class NoFeedbackBanner final : public presentation::feedback::IFeedbackBannerModifier {
    public:
        void ShowBanner(const std::string&) override {}
    };

    static void BindMissing(platform::di::Context& context) {
        if (!context.HasBinding<presentation::tutorials::ITutorialCollectionProvider>()) {
            context.Bind<presentation::tutorials::ITutorialCollectionProvider>()
                .To<presentation::tutorials::CompletedTutorialCollection>()
                .AsSingle();
        }
        BindIfMissing<presentation::feedback::IFeedbackBannerModifier, NoFeedbackBanner>(context);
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
