#pragma once

#include <cstdint>

namespace corvalla::economy::idle_cash {

// The debug cheats' time away.
class ICheatIdleOfflineSeconds {
public:
    virtual ~ICheatIdleOfflineSeconds() = default;
    // Accrues that many seconds as a return would, without the minimum and the on switch.
    virtual void AddSeconds(std::int64_t seconds) = 0;
};

}  // namespace corvalla::economy::idle_cash
