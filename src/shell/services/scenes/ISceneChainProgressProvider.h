#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::shell::services::scenes {

// How far the running scene chain (start-up or reload) has come: the share of its steps that
// have completed, 0 when a chain starts and 1 once its last step has. The loading screen's bar
// follows it.
class ISceneChainProgressProvider {
public:
    virtual ~ISceneChainProgressProvider() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& ChainProgress() const = 0;
};

}  // namespace corvalla::shell::services::scenes
