#pragma once

#include <string>
#include <typeinfo>

namespace corvalla::foundation::extensions {

struct TypeNameExtensions {
    // The readable C++ name of a type, e.g. "corvalla::foundation::logging::LoggedError".
    static std::string Demangle(const std::type_info& type);

    template <typename T>
    static std::string NameOf() {
        return Demangle(typeid(T));
    }
};

}  // namespace corvalla::foundation::extensions
