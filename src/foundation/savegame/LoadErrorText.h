#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace corvalla::foundation::savegame {

// Builds a load error's text in its two forms at once: for the local log and for the crash
// reporter. Both quote savegame content as an excerpt of its first MaxQuoteBytes bytes with
// control characters escaped (platform::core::TextExcerpt): a savegame can be large, broken or
// hostile and is the player's own data; its beginning shows what went wrong, and the file itself
// is kept aside.
class LoadErrorText {
public:
    static constexpr std::size_t MaxQuoteBytes = 512;
    static constexpr std::size_t MaxCrashReportQuoteBytes = MaxQuoteBytes;

    LoadErrorText() = default;
    explicit LoadErrorText(std::string_view plain) { Append(plain); }

    // The text with "{0}", "{1}", ... filled in; taken as it stands without values.
    template <typename... Values>
    static LoadErrorText Format(std::string_view format, const Values&... values) {
        if constexpr (sizeof...(Values) == 0) {
            return LoadErrorText(format);
        } else {
            return LoadErrorText(fmt::vformat(format, fmt::make_format_args(values...)));
        }
    }

    // Our own words: the same in both forms.
    LoadErrorText& Append(std::string_view plain);
    // Savegame content, as an excerpt in both forms.
    LoadErrorText& AppendQuote(std::string_view savegameContent);
    // A JSON node of the savegame, indented; odd bytes in its texts are replaced, never thrown on.
    LoadErrorText& AppendQuotedNode(const nlohmann::ordered_json& savegameNode);
    // "\r\n" and the exception's full text, which is quoted too: parser and migration messages
    // can carry savegame content. Nothing for a null exception.
    LoadErrorText& AppendException(const std::exception_ptr& exception);

    const std::string& Full() const { return full_; }
    const std::string& CrashReport() const { return crashReport_; }

    // How an exception reads in a load error: a migration failure as its own ToString(), any
    // other exception as the log's JSON form (type, message, inner exceptions).
    static std::string ExceptionText(const std::exception_ptr& exception);
    // The exception this one wraps (std::nested_exception), or null.
    static std::exception_ptr InnerException(const std::exception_ptr& exception);
    // The first MaxQuoteBytes bytes, never splitting a UTF-8 sequence, escaped, with a note of how
    // much was left out.
    static std::string Excerpt(std::string_view text);

private:
    std::string full_;
    std::string crashReport_;
};

}  // namespace corvalla::foundation::savegame
