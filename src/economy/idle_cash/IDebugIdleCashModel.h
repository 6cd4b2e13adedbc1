#pragma once

namespace corvalla::economy::idle_cash {

// The estimate's figures for the debug cheats.
class IDebugIdleCashModel {
public:
    virtual ~IDebugIdleCashModel() = default;
    // Writes the estimate's figures to the log.
    virtual void PrintDebugInfo() = 0;
};

}  // namespace corvalla::economy::idle_cash
