/*
 * Fills the "{index,width:format}" items of a template with arguments. TryFormatList copies plain
 * text in stretches, undoubles braces and has a PlaceholderReader parse each item, whose argument
 * then writes itself and is padded by Aligned. At the first malformed item it drops what it has
 * built and returns the template itself with an error text. The FormatList overloads pass on just
 * the text, so their callers see the raw template in that case.
 */
#include "platform/text/Format.h"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>

namespace corvalla::platform::text {
namespace {

// Exclusive limits: 999,999 is the largest index or width that is accepted.
constexpr int kMaxIndex = 1'000'000;
constexpr int kMaxWidth = 1'000'000;

// One "{index,width:format}" item, as read from the template.
struct Placeholder {
    int index = 0;
    int width = 0;  // negative: left-aligned
    // A view into the template, so it is valid only as long as the template is.
    std::string_view format;
    std::size_t end = 0;  // position after the closing brace
};

class PlaceholderReader {
public:
    PlaceholderReader(std::string_view pattern, std::size_t position)
        : pattern_(pattern), position_(position) {}

    // Reads the item whose '{' is at the start position; an error text when it is malformed.
    std::optional<std::string> Read(Placeholder& placeholder) {
        ++position_;  // the '{'
        // No blanks are skipped before the index, so "{ 0}" is malformed, while "{0 , -6 :F2}" is
        // accepted.
        if (!Number(placeholder.index, kMaxIndex)) {
            return Error("an argument index");
        }
        SkipBlanks();
        if (Accept(',')) {
            SkipBlanks();
            const bool left = Accept('-');
            if (!Number(placeholder.width, kMaxWidth)) {
                return Error("an alignment width");
            }
            placeholder.width = left ? -placeholder.width : placeholder.width;
            SkipBlanks();
        }
        if (Accept(':')) {
            const std::size_t close = pattern_.find_first_of("{}", position_);
            // A format cannot contain braces: an opening one before the closing one is an error,
            // not a nested item.
            if (close == std::string_view::npos || pattern_[close] == '{') {
                return Error("'}' after the format");
            }
            placeholder.format = pattern_.substr(position_, close - position_);
            position_ = close;
        }
        if (!Accept('}')) {
            return Error("'}'");
        }
        placeholder.end = position_;
        return std::nullopt;
    }

private:
    bool Accept(char c) {
        if (position_ < pattern_.size() && pattern_[position_] == c) {
            ++position_;
            return true;
        }
        return false;
    }

    void SkipBlanks() {
        while (Accept(' ')) {
        }
    }

    bool Number(int& value, int limit) {
        const std::size_t start = position_;
        value = 0;
        while (position_ < pattern_.size() && pattern_[position_] >= '0' && pattern_[position_] <= '9') {
            value = value * 10 + (pattern_[position_++] - '0');
            // Checked after every digit, so the value stays far below the range of int however
            // long the run of digits is.
            if (value >= limit) {
                return false;
            }
        }
        // False when there was no digit at all.
        return position_ > start;
    }

    std::string Error(std::string_view expected) const {
        return fmt::format("expected {} at position {}", expected, position_);
    }

    std::string_view pattern_;
    std::size_t position_;
};

// Characters, not bytes, of a UTF-8 text.
std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "é" in its
        // two-byte form is one character.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

std::string Aligned(std::string text, int width) {
    const std::size_t target = static_cast<std::size_t>(std::abs(width));
    const std::size_t length = CodePoints(text);
    // Longer text is never cut, and a width of 0 always ends here.
    if (length >= target) {
        return text;
    }
    const std::string padding(target - length, ' ');
    // "abc" with width 6 gets three blanks in front, with -6 three behind.
    return width > 0 ? padding + text : text + padding;
}

}  // namespace

FormatResult TryFormatList(const Culture& culture, std::string_view pattern,
                           std::span<const FormatArgument> arguments) {
    std::string text;
    // A rough guess to save reallocations; the text may grow past it.
    text.reserve(pattern.size() + 16 * arguments.size());
    auto malformed = [&](std::string error) {
        return FormatResult{std::string(pattern), fmt::format("Malformed format \"{}\": {}", pattern, error)};
    };
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // Tells an escaped brace from a real one. Pairs are taken from the left, so "{{{0}}}" with
        // 5 gives "{5}".
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        if (c == '}') {
            if (!doubled) {
                return malformed(fmt::format("unmatched '}}' at position {}", i));
            }
            text += '}';
            i += 2;
        } else if (c == '{' && doubled) {
            text += '{';
            i += 2;
        } else if (c == '{') {
            Placeholder placeholder;
            if (auto error = PlaceholderReader(pattern, i).Read(placeholder)) {
                return malformed(*error);
            }
            // The index was parsed without knowing the arguments, so it is checked before it is
            // used.
            if (static_cast<std::size_t>(placeholder.index) >= arguments.size()) {
                return malformed(
                    fmt::format("argument {} is missing, {} given", placeholder.index, arguments.size()));
            }
            text += Aligned(
                arguments[static_cast<std::size_t>(placeholder.index)].ToText(placeholder.format, culture),
                placeholder.width);
            i = placeholder.end;
        } else {
            const std::size_t next = pattern.find_first_of("{}", i);
            const std::size_t end = next == std::string_view::npos ? pattern.size() : next;
            text.append(pattern.substr(i, end - i));
            i = end;
        }
    }
    return {std::move(text), {}};
}

std::string FormatList(const Culture& culture, std::string_view pattern,
                       std::span<const FormatArgument> arguments) {
    return TryFormatList(culture, pattern, arguments).text;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    // The temporary shared pointer keeps the culture alive until formatting is done, even if
    // another one is set meanwhile.
    return FormatList(*Culture::Current(), pattern, arguments);
}

}  // namespace corvalla::platform::text
