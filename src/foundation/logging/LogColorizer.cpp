#include "foundation/logging/LogColorizer.h"

#include <fmt/format.h>

#include <cctype>
#include <utility>

namespace corvalla::foundation::logging {

namespace {

// One name of a keyword and whether a word boundary must come before and after it.
struct Alternative {
    std::string name;
    bool boundaryBefore = false;
    bool boundaryAfter = false;
    const std::string* color = nullptr;
};

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool EqualsIgnoringCase(std::string_view text, std::size_t at, const std::string& name) {
    if (at + name.size() > text.size()) {
        return false;
    }
    for (std::size_t k = 0; k < name.size(); ++k) {
        if (std::tolower(static_cast<unsigned char>(text[at + k])) != std::tolower(static_cast<unsigned char>(name[k]))) {
            return false;
        }
    }
    return true;
}

// The table's patterns ("\bname\b", "\bfirst|middle|last\b") as plain names: the boundaries
// bind to the first and the last alternative, as they do in the regular expression. Built once.
const std::vector<Alternative>& Alternatives() {
    static const std::vector<Alternative> alternatives = [] {
        std::vector<Alternative> result;
        for (const auto& entry : LogColorizer::KeywordColors()) {
            std::string_view pattern = entry.pattern;
            const bool before = pattern.starts_with("\\b");
            const bool after = pattern.ends_with("\\b");
            pattern.remove_prefix(before ? 2 : 0);
            pattern.remove_suffix(after ? 2 : 0);
            std::vector<std::string> names;
            for (std::size_t from = 0;;) {
                const std::size_t bar = pattern.find('|', from);
                names.emplace_back(pattern.substr(from, bar == std::string_view::npos ? pattern.npos : bar - from));
                if (bar == std::string_view::npos) {
                    break;
                }
                from = bar + 1;
            }
            for (std::size_t k = 0; k < names.size(); ++k) {
                result.push_back({names[k], before && k == 0, after && k + 1 == names.size(), &entry.color});
            }
        }
        return result;
    }();
    return alternatives;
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
    // One pass over the text, trying the names in table order at each position: linear in the
    // text's length, whatever it holds.
    const auto& alternatives = Alternatives();
    std::string text;
    text.reserve(logMessage.size());
    std::size_t i = 0;
    while (i < logMessage.size()) {
        const Alternative* found = nullptr;
        if (IsWordChar(logMessage[i])) {
            const bool boundaryHere = i == 0 || !IsWordChar(logMessage[i - 1]);
            for (const auto& alternative : alternatives) {
                if ((alternative.boundaryBefore && !boundaryHere) ||
                    !EqualsIgnoringCase(logMessage, i, alternative.name)) {
                    continue;
                }
                const std::size_t end = i + alternative.name.size();
                if (alternative.boundaryAfter && end < logMessage.size() && IsWordChar(logMessage[end])) {
                    continue;
                }
                found = &alternative;
                break;
            }
        }
        if (!found) {
            text += logMessage[i++];
            continue;
        }
        text += fmt::format("<color={0}>{1}</color>", *found->color, logMessage.substr(i, found->name.size()));
        i += found->name.size();
    }
    return text;
}

std::string LogColorizer::RegexForKeyword(std::string_view keyword) {
    return fmt::format("\\b{0}\\b", keyword);
}

}  // namespace corvalla::foundation::logging
