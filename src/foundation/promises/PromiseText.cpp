/*
 * Turns promise errors into text and writes diagnostics so that neither a failing log sink nor
 * malformed text can throw into promise code.
 */
#include "foundation/promises/PromiseText.h"

#include "foundation/logging/EngineLog.h"

namespace corvalla::foundation::promises {

void PromiseText::WriteInfo(std::string_view message) noexcept {
    try {
        logging::EngineLog::Sink().Info(message);
    } catch (...) {
        // Diagnostics never break the promise that wrote them.
    }
}

std::string PromiseText::MessageOf(const std::exception_ptr& exception) {
    if (!exception) {
        return "null";
    }
    try {
        // An exception_ptr gives no direct access to its object, so it is rethrown and caught by
        // type.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

std::string PromiseText::Dump(const nlohmann::ordered_json& json) {
    // Invalid UTF-8 is replaced, where the default strict handler would throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace corvalla::foundation::promises
