#pragma once

#include <exception>
#include <nlohmann/json.hpp>
#include <string>

namespace corvalla::foundation::logging {

// The JSON view of an exception that logged errors carry:
// {"Type": "<demangled type>", "Message": "...", ["ParamName": "...",] "InnerException": {...} | null}.
// The inner exception is a LoggedError's, or a std::nested_exception's.
struct ExceptionJson {
    static nlohmann::ordered_json ToJson(const std::exception_ptr& exception);
    // Indented by two spaces; invalid UTF-8 is replaced, so this never throws on odd messages.
    static std::string ToIndentedText(const std::exception_ptr& exception);
};

}  // namespace corvalla::foundation::logging
