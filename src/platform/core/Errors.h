#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace corvalla::platform::core {

// A call that is not allowed in the object's current state, or a broken configuration.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// An argument outside its allowed range; ParamName() names the parameter.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(std::string paramName, const std::string& message)
        : std::out_of_range(message.empty() ? "Argument out of range: " + paramName
                                            : message + " (Parameter '" + paramName + "')"),
          paramName_(std::move(paramName)) {}
    explicit ArgumentOutOfRangeError(std::string paramName)
        : ArgumentOutOfRangeError(std::move(paramName), "") {}
    const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string paramName_;
};

// An ArgumentOutOfRangeError whose message carries the value that was refused:
//   throw ArgumentOutOfRangeWithValue("areaType", 7);
//   "Specified argument was out of the range of valid values. Actual value was 7. (Parameter 'areaType')"
inline ArgumentOutOfRangeError ArgumentOutOfRangeWithValue(std::string paramName, std::string_view actualValue,
                                                           std::string_view message = {}) {
    std::string text = message.empty() ? std::string("Specified argument was out of the range of valid values.")
                                       : std::string(message);
    text += " Actual value was ";
    text += actualValue;
    text += '.';
    return ArgumentOutOfRangeError(std::move(paramName), text);
}

inline ArgumentOutOfRangeError ArgumentOutOfRangeWithValue(std::string paramName, long long actualValue,
                                                           std::string_view message = {}) {
    return ArgumentOutOfRangeWithValue(std::move(paramName), std::to_string(actualValue), message);
}

// A required argument that was null; ParamName() names the parameter.
class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(std::string paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
          paramName_(std::move(paramName)) {}
    const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string paramName_;
};

// The pointer itself, or ArgumentNullError naming the parameter when it is null:
//   : logger_(RequireNotNull(std::move(logger), "logger"))
template <typename T>
std::shared_ptr<T> RequireNotNull(std::shared_ptr<T> value, const char* paramName) {
    if (!value) {
        throw ArgumentNullError(paramName);
    }
    return value;
}

// Any other invalid argument.
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace corvalla::platform::core
