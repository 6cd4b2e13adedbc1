#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/di/Dependencies.h"
#include "shell/services/random/IRandomNumberService.h"
#include "world/street/DecorativeCarsConfig.h"

namespace corvalla::world::street {

// Picks each car's design at random, never the design of the car before (on either lane) while
// there is another one to pick.
class CarSpriteResolver {
public:
    using Dependencies =
        platform::di::Deps<DecorativeCarsConfig, shell::services::random::IRandomNumberService>;
    CarSpriteResolver(std::shared_ptr<DecorativeCarsConfig> config,
                      std::shared_ptr<shell::services::random::IRandomNumberService> random);

    // Nothing when no design is configured; the only design when there is one.
    std::optional<std::string> GetRandom();

private:
    std::shared_ptr<DecorativeCarsConfig> config_;
    std::shared_ptr<shell::services::random::IRandomNumberService> random_;
    std::optional<std::string> last_;
};

}  // namespace corvalla::world::street
