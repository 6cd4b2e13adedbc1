#pragma once

#include <nlohmann/json.hpp>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace corvalla::shell::savegame::json {

using Json = nlohmann::ordered_json;

// Writes and reads value types of the engine (vectors) in their own JSON form. A JSON null is
// handed to Read too, so a converter decides what null means for its types. Errors are thrown
// as std::exception; the serializer adds where in the file they happened.
class IJsonConverter {
public:
    virtual ~IJsonConverter() = default;

    virtual bool CanConvert(std::type_index type) const = 0;
    // value points to an object of `type`, one that CanConvert accepts.
    virtual Json Write(std::type_index type, const void* value) const = 0;
    virtual void Read(std::type_index type, const Json& json, void* value) const = 0;
};

// The typed base of a converter of one type T.
template <typename T>
class JsonConverter : public IJsonConverter {
public:
    bool CanConvert(std::type_index type) const final { return type == std::type_index(typeid(T)); }
    Json Write(std::type_index, const void* value) const final {
        return WriteValue(*static_cast<const T*>(value));
    }
    void Read(std::type_index, const Json& json, void* value) const final {
        *static_cast<T*>(value) = ReadValue(json);
    }

protected:
    virtual Json WriteValue(const T& value) const = 0;
    virtual T ReadValue(const Json& json) const = 0;
};

// The value types that are written through a converter of the settings.
template <typename T>
struct UsesJsonConverter : std::false_type {};

}  // namespace corvalla::shell::savegame::json
