#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector.h"

namespace corvalla::foundation::logging {

// Wraps keywords of log lines in colour tags for the developer console.
class LogColorizer {
public:
    struct KeywordColor {
        std::string pattern;  // RegexForKeyword of the keyword, matched ignoring case
        std::string color;    // "#rrggbb"
    };

    // Console colours of the disposer bags' names.
    static constexpr platform::core::Color ConsoleBlue{0.0f, 191.0f / 255.0f, 1.0f, 1.0f};
    static constexpr platform::core::Color ConsoleMagenta{1.0f, 0.0f, 1.0f, 1.0f};
    static constexpr platform::core::Color ConsoleGreen{0.0f, 0.6f, 0.0f, 1.0f};
    static constexpr platform::core::Color ConsoleOrange{0.9f, 0.4f, 0.0f, 1.0f};
    static constexpr platform::core::Color ConsoleDarkOrange{0.5f, 0.4f, 0.0f, 1.0f};

    // The keyword table, applied in this order.
    static const std::vector<KeywordColor>& KeywordColors();

    // Every whole-word match of each keyword, in table order, becomes "<color=#..>match</color>"
    // with the match's own case kept. Linear in the length of the message.
    static std::string Colorize(std::string_view logMessage);

    // "\bkeyword\b".
    static std::string RegexForKeyword(std::string_view keyword);
};

}  // namespace corvalla::foundation::logging
