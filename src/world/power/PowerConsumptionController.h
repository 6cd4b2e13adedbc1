#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "world/power/IPowerConsumptionProvider.h"
#include "world/power/IPowerConsumptionView.h"

namespace corvalla::world::power {

// Shows the power used out of the maximum in the HUD: the power icon, then "5/20".
class PowerConsumptionController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<IPowerConsumptionView>>,
                                            IPowerConsumptionProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Factory = platform::di::Factory<PowerConsumptionController, std::shared_ptr<IPowerConsumptionView>>;

    // ArgumentNullError without a view.
    PowerConsumptionController(std::shared_ptr<IPowerConsumptionView> view,
                               std::shared_ptr<IPowerConsumptionProvider> power);
    ~PowerConsumptionController() override;

    // Called once by the HUD after it made the controller.
    void Initialize();

private:
    std::shared_ptr<IPowerConsumptionView> view_;
    std::shared_ptr<IPowerConsumptionProvider> power_;
};

}  // namespace corvalla::world::power
