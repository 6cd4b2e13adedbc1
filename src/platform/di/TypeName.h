#pragma once

#include <string>
#include <typeinfo>

namespace corvalla::platform::di {

// The readable name of a type, as written in the source ("corvalla::economy::CashModel").
std::string Demangle(const char* mangledName);

template <class T>
const std::string& TypeName() {
    static const std::string name = Demangle(typeid(T).name());
    return name;
}

}  // namespace corvalla::platform::di
