#pragma once

#include <fmt/format.h>

#include <concepts>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/extensions/TypeNameExtensions.h"
#include "foundation/logging/ExceptionJson.h"

namespace corvalla::foundation::promises {

// How promises show their values and errors in messages.
struct PromiseText {
    // The error's own message for an exception; otherwise its text form: ToString(), Text(), its
    // fmt form, or its type name. Pointers show what they point to, or "null".
    template <typename T>
    static std::string Describe(const T& value) {
        if constexpr (IsPointer<T>) {
            return value ? Describe(*value) : std::string("null");
        } else if constexpr (std::derived_from<T, std::exception>) {
            return value.what();
        } else if constexpr (std::same_as<T, std::exception_ptr>) {
            return MessageOf(value);
        } else if constexpr (requires {
                                 { value.ToString() } -> std::convertible_to<std::string>;
                             }) {
            return value.ToString();
        } else if constexpr (requires {
                                 { value.Text() } -> std::convertible_to<std::string>;
                             }) {
            return value.Text();
        } else if constexpr (fmt::is_formattable<T>::value) {
            return fmt::format("{}", value);
        } else {
            return extensions::TypeNameExtensions::NameOf<T>();
        }
    }

    // The value as JSON text: its JSON form when it has one, else its Describe text as a string.
    template <typename T>
    static std::string ToJsonText(const T& value) {
        if constexpr (IsPointer<T>) {
            return value ? ToJsonText(*value) : std::string("null");
        } else if constexpr (std::same_as<T, std::exception_ptr>) {
            return Dump(logging::ExceptionJson::ToJson(value));
        } else if constexpr (std::derived_from<T, std::exception>) {
            return Dump(
                nlohmann::ordered_json{{"Type", extensions::TypeNameExtensions::Demangle(typeid(value))},
                                       {"Message", value.what()}});
        } else if constexpr (std::is_constructible_v<nlohmann::ordered_json, const T&>) {
            return Dump(nlohmann::ordered_json(value));
        } else if constexpr (std::is_constructible_v<nlohmann::json, const T&>) {
            return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        } else {
            return Dump(nlohmann::ordered_json(Describe(value)));
        }
    }

    // Writes a diagnostic to the engine log as an information message; never throws.
    static void WriteInfo(std::string_view message) noexcept;

private:
    template <typename T>
    static constexpr bool IsPointer = std::is_pointer_v<T> || requires(const T& p) {
        typename T::element_type;
        {static_cast<bool>(p)};
        *p;
    };

    static std::string MessageOf(const std::exception_ptr& exception);
    static std::string Dump(const nlohmann::ordered_json& json);
};

}  // namespace corvalla::foundation::promises
