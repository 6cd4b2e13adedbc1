#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "economy/instant_cash/InstantCashBubbleIconVariant.h"

namespace corvalla::presentation::instant_cash {

// The VIP guest's icons (sprites of the Ui atlas), one per icon variant.
class InstantCashConfig {
public:
    // {"Icons": [{"BubbleIconVariant": 0, "Sprite": "icon/vip_1"}, ...]}; every variant needs exactly
    // one icon. Throws InvalidOperationError naming what is wrong.
    static InstantCashConfig FromJson(const nlohmann::json& document);

    const std::string& GetIcon(economy::instant_cash::InstantCashBubbleIconVariant variant) const;

private:
    std::map<economy::instant_cash::InstantCashBubbleIconVariant, std::string> icons_;
};

}  // namespace corvalla::presentation::instant_cash
