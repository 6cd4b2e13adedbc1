#pragma once

#include <stdexcept>
#include <string>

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
    explicit ArgumentOutOfRangeError(std::string paramName) : ArgumentOutOfRangeError(std::move(paramName), "") {}
    const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string paramName_;
};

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

// Any other invalid argument.
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace corvalla::platform::core
