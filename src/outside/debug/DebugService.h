#pragma once

#include "outside/debug/IDebugService.h"
#include "platform/di/Dependencies.h"

namespace corvalla::outside::debug {

// The build's debug flag, handed in by the composition root (true in Debug builds).
class DebugService final : public IDebugService {
public:
    using Interfaces = platform::di::Interfaces<IDebugService>;
    using Dependencies = platform::di::Deps<platform::di::Arg<bool>>;
    explicit DebugService(bool isDebugBuild) : isDebugBuild_(isDebugBuild) {}

    bool IsDebug() const override { return isDebugBuild_; }

private:
    bool isDebugBuild_;
};

}  // namespace corvalla::outside::debug
