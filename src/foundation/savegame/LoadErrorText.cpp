/*
 * Grows the local and the crash-report text side by side, so both keep the same order of parts.
 * Savegame content and exception texts pass through one excerpt shared by both forms, while plain
 * words go in uncut.
 */
#include "foundation/savegame/LoadErrorText.h"

#include "foundation/logging/ExceptionJson.h"
#include "foundation/savegame/MigrationException.h"
#include "platform/core/TextExcerpt.h"

namespace corvalla::foundation::savegame {

LoadErrorText& LoadErrorText::Append(std::string_view plain) {
    full_ += plain;
    crashReport_ += plain;
    return *this;
}

LoadErrorText& LoadErrorText::AppendQuote(std::string_view savegameContent) {
    const std::string excerpt = Excerpt(savegameContent);
    full_ += excerpt;
    crashReport_ += excerpt;
    return *this;
}

LoadErrorText& LoadErrorText::AppendQuotedNode(const nlohmann::ordered_json& savegameNode) {
    // The replace handler keeps dump from throwing type_error on invalid UTF-8, which would hide
    // the error being reported.
    return AppendQuote(savegameNode.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

LoadErrorText& LoadErrorText::AppendException(const std::exception_ptr& exception) {
    if (exception) {
        // Appended as plain text, so this line break is not escaped along with the quote.
        Append("\r\n");
        AppendQuote(ExceptionText(exception));
    }
    return *this;
}

std::string LoadErrorText::ExceptionText(const std::exception_ptr& exception) {
    if (!exception) {
        return {};
    }
    // Rethrowing is how the stored exception's type is found; the specific handler must stand
    // before the catch-all.
    try {
        std::rethrow_exception(exception);
    } catch (const MigrationException& e) {
        return e.ToString();
    } catch (...) {
        return logging::ExceptionJson::ToIndentedText(exception);
    }
}

std::exception_ptr LoadErrorText::InnerException(const std::exception_ptr& exception) {
    if (!exception) {
        return nullptr;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::nested_exception& nested) {
        return nested.nested_ptr();
    } catch (...) {
        return nullptr;
    }
}

std::string LoadErrorText::Excerpt(std::string_view text) {
    return platform::core::TextExcerpt::Of(text, MaxQuoteBytes);
}

}  // namespace corvalla::foundation::savegame
