#pragma once

#include <memory>

#include "economy/cash/ICashPersistence.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/hud/IResourcesHudView.h"

namespace corvalla::presentation::hud {

// Writes the player's cash into the HUD's cash display, at once and on every change: the cash
// sprite, then the amount without decimals.
class ResourcesController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<IResourcesHudView>>, economy::cash::ICashPersistence>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Factory = platform::di::Factory<ResourcesController, std::shared_ptr<IResourcesHudView>>;

    ResourcesController(std::shared_ptr<IResourcesHudView> view,
                        std::shared_ptr<economy::cash::ICashPersistence> cashPersistence);

private:
    std::shared_ptr<IResourcesHudView> view_;
    std::shared_ptr<economy::cash::ICashPersistence> cashPersistence_;
};

}  // namespace corvalla::presentation::hud
