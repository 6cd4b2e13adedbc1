/*
 * Turns an exception and its chain of causes into nested JSON objects. Each level is rethrown to
 * reach its concrete type, then its inner exception is handled the same way until there is none or
 * the depth limit is reached.
 */
#include "foundation/logging/ExceptionJson.h"

#include "foundation/extensions/TypeNameExtensions.h"
#include "foundation/logging/LoggedError.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::logging {

namespace {

// Inner exceptions deeper than this are cut off.
constexpr int MaxDepth = 8;

std::exception_ptr InnerOf(const std::exception& exception) {
    if (const auto* logged = dynamic_cast<const LoggedError*>(&exception)) {
        return logged->InnerException();
    }
    // std::throw_with_nested throws a type derived from both the given exception and
    // std::nested_exception, so this cross-cast finds the cause.
    if (const auto* nested = dynamic_cast<const std::nested_exception*>(&exception)) {
        return nested->nested_ptr();
    }
    return nullptr;
}

// A null result means the exception names no parameter, and ToJsonAt then leaves the key out.
nlohmann::ordered_json ParamNameOf(const std::exception& exception) {
    if (const auto* outOfRange = dynamic_cast<const platform::core::ArgumentOutOfRangeError*>(&exception)) {
        return outOfRange->ParamName();
    }
    if (const auto* null = dynamic_cast<const platform::core::ArgumentNullError*>(&exception)) {
        return null->ParamName();
    }
    return nullptr;
}

nlohmann::ordered_json ToJsonAt(const std::exception_ptr& exception, int depth) {
    // Depths 0 to 7 are written. An exception at depth 8 becomes null, just as if the chain had
    // ended there.
    if (!exception || depth >= MaxDepth) {
        return nullptr;
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        json["Type"] = extensions::TypeNameExtensions::Demangle(typeid(e));
        json["Message"] = e.what();
        if (auto paramName = ParamNameOf(e); !paramName.is_null()) {
            json["ParamName"] = paramName;
        }
        json["InnerException"] = ToJsonAt(InnerOf(e), depth + 1);
    } catch (...) {
        // A thrown value that isn't a std::exception offers no message or cause, but the keys stay
        // so the object keeps its shape.
        json["Type"] = "unknown exception";
        json["Message"] = nullptr;
        json["InnerException"] = nullptr;
    }
    return json;
}

}  // namespace

nlohmann::ordered_json ExceptionJson::ToJson(const std::exception_ptr& exception) {
    return ToJsonAt(exception, 0);
}

std::string ExceptionJson::ToIndentedText(const std::exception_ptr& exception) {
    return ToJson(exception).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace corvalla::foundation::logging
