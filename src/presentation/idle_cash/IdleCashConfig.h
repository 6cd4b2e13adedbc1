#pragma once

#include <string>
#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::presentation::idle_cash {

// The idle-cash pop-up's art: the bar behind its total, one for a profit and one for a loss.
class IdleCashConfig {
public:
    IdleCashConfig(std::string profitBarSprite, std::string lossBarSprite)
        : profitBarSprite_(std::move(profitBarSprite)), lossBarSprite_(std::move(lossBarSprite)) {
        if (profitBarSprite_.empty() || lossBarSprite_.empty()) {
            throw platform::core::InvalidOperationError("the profit and the loss bar each need a sprite");
        }
    }

    const std::string& ProfitBarSprite() const { return profitBarSprite_; }
    const std::string& LossBarSprite() const { return lossBarSprite_; }

private:
    std::string profitBarSprite_;
    std::string lossBarSprite_;
};

}  // namespace corvalla::presentation::idle_cash
