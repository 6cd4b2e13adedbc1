#include "foundation/logging/LogColorizer.h"

#include <fmt/format.h>

#include <regex>
#include <utility>

namespace corvalla::foundation::logging {

namespace {

struct CompiledKeyword {
    std::regex regex;
    std::string color;
};

// Built once, on first use, and only read afterwards.
const std::vector<CompiledKeyword>& CompiledKeywords() {
    static const std::vector<CompiledKeyword> compiled = [] {
        std::vector<CompiledKeyword> result;
        for (const auto& entry : LogColorizer::KeywordColors()) {
            result.push_back(
                {std::regex(entry.pattern, std::regex::ECMAScript | std::regex::icase), entry.color});
        }
        return result;
    }();
    return compiled;
}

void ApplyKeyword(std::string& text, const CompiledKeyword& keyword) {
    std::vector<std::pair<std::size_t, std::size_t>> matches;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), keyword.regex);
         it != std::sregex_iterator(); ++it) {
        matches.emplace_back(static_cast<std::size_t>(it->position()),
                             static_cast<std::size_t>(it->length()));
    }
    // From the last match to the first, so earlier positions stay valid while the text grows.
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
        auto [position, length] = *it;
        text.replace(position, length,
                     fmt::format("<color={0}>{1}</color>", keyword.color,
                                 std::string_view(text).substr(position, length)));
    }
}

}  // namespace

const std::vector<LogColorizer::KeywordColor>& LogColorizer::KeywordColors() {
    static const std::vector<KeywordColor> colors = {
        {RegexForKeyword("true"), "#26ca07"},
        {RegexForKeyword("false"), "#ca1407"},
        {RegexForKeyword("DataPlatform"), "#e17a14"},
        {RegexForKeyword("Ads"), "#14e1e1"},
        {RegexForKeyword("IAP"), "#da25a4"},
        {RegexForKeyword("Savegame"), "#dbe203"},
        {RegexForKeyword("Time"), "#3fab5b"},
        {RegexForKeyword("Cloud"), "#2a89f8"},
        {RegexForKeyword("Friend"), "#e2c16f"},
        // One keyword of alternatives: the word boundaries bind to the first and the last name only.
        {RegexForKeyword("Telemetry|Analytics|Attribution"), "#841fe5"},
        {RegexForKeyword("Fatal"), "#fa2e39"},
    };
    return colors;
}

std::string LogColorizer::Colorize(std::string_view logMessage) {
    std::string text(logMessage);
    for (const auto& keyword : CompiledKeywords()) {
        ApplyKeyword(text, keyword);
    }
    return text;
}

std::string LogColorizer::RegexForKeyword(std::string_view keyword) {
    return fmt::format("\\b{0}\\b", keyword);
}

}  // namespace corvalla::foundation::logging
