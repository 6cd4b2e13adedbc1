/*
 * Turns records into JSON and back by compile-time recursion over the static type of each value.
 * Write and ReadInto are the two central switches: both pick a branch by type, and lists,
 * optionals and records lead back into them for what they hold. Records are walked through their
 * Fields() tuple, by WriteField one way and ReadField the other. Nulls are dealt with before
 * ReadInto, in Populate, ReadNull and ReadElement, which pass on only those that the type can
 * take. The path grows by one step at each level and serves error messages alone.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "foundation/savegame/SerializableTimestamp.h"
#include "platform/time/DateTime.h"
#include "shell/savegame/json/IJsonConverter.h"
#include "shell/savegame/json/JsonSerializerSettings.h"
#include "shell/savegame/json/SavegameField.h"
#include "shell/savegame/json/SavegameJsonError.h"

namespace corvalla::shell::savegame::json {

namespace detail {

// Matches a std::vector with any allocator, so that the type switches can tell a list from other
// types.
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Depends on T so that the static_assert in a final else fires only when that branch is
// instantiated for an unsupported type; a plain false could stop every build.
template <typename T>
inline constexpr bool AlwaysFalse = false;

// "Data" + "CashSavegame" -> "Data.CashSavegame"; the root has no name.
inline std::string MemberPath(const std::string& parent, std::string_view name) {
    return parent.empty() ? std::string(name) : parent + "." + std::string(name);
}

// Element 2 of "Data.Rooms" becomes "Data.Rooms[2]", counted from 0; in a list at the root it is
// just "[2]".
inline std::string ElementPath(const std::string& parent, std::size_t index) {
    return parent + "[" + std::to_string(index) + "]";
}

// Marked noreturn because callers such as the catch blocks of WithPath end with it and return no
// value.
[[noreturn]] inline void Fail(const std::string& path, std::string_view reason) {
    throw SavegameJsonError((path.empty() ? std::string("(root)") : path) + ": " + std::string(reason));
}

}  // namespace detail

// Writes savegame records to JSON and reads them back under one JsonSerializerSettings.
//
// The file form: a record is an object of its fields in declaration order (SavegameField), a
// list an array, an enumeration its integer value, a SerializableTimestamp {"Serialized": ticks},
// a DateTime its ISO 8601 text (read back as UTC), std::optional<T> T or null, and the engine's
// vectors whatever their converter writes. Numbers are read strictly: an integer field takes
// only a whole number within its range. A non-finite number is never written: writing it
// throws, so a broken value cannot replace a good file.
//
// Every error is a SavegameJsonError naming the place, e.g. "Data.AllRoomsSavegame.AllRooms[2]".
class SavegameJsonSerializer {
public:
    // The serializer keeps its own settings, and the shared pointers in them keep the converters
    // alive as long as it exists.
    explicit SavegameJsonSerializer(JsonSerializerSettings settings) : settings_(std::move(settings)) {}

    const JsonSerializerSettings& Settings() const { return settings_; }

    template <typename T>
    Json Serialize(const T& value) const {
        return Write(value, std::string());
    }

    // A T made by its default constructor, then filled from the JSON.
    template <std::default_initializable T>
    T Deserialize(const Json& json) const {
        T value{};
        Populate(json, value);
        return value;
    }

    // Fills an existing object from the JSON, as the settings say.
    template <typename T>
    void Populate(const Json& json, T& target) const {
        // ReadInto expects callers to have dealt with null, and the root has no field rule to fall
        // back on, so null fails here under either NullValues setting, even for an optional.
        if (json.is_null()) {
            detail::Fail(std::string(), "expected a value, got null");
        }
        // A root record goes straight to ReadRecord, past the Replace branch of ReadInto, so it is
        // filled in place under both settings. A key missing at the root keeps the target's value,
        // and an error part way leaves the fields read before it changed.
        if constexpr (SavegameRecord<T>) {
            ReadRecord(json, target, std::string());
        } else {
            ReadInto(json, target, std::string());
        }
    }

private:
    // ---- Writing ----

    template <typename T>
    Json Write(const T& value, const std::string& path) const {
        if constexpr (std::is_same_v<T, bool>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            // The number is stored, not the name, so changing an enumerator's value changes the
            // meaning of saves already written.
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (std::is_integral_v<T>) {
            return value;
        } else if constexpr (std::is_floating_point_v<T>) {
            // The JSON library would print NaN or infinity as null, and the number would be lost
            // without a sign.
            if (!std::isfinite(value)) {
                detail::Fail(path, "refusing to write a non-finite number (" + std::to_string(value) + ")");
            }
            return value;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (detail::IsOptional<T>::value) {
            // The NullValues setting is not consulted here: an empty optional in a list becomes
            // null even under Ignore, so later elements keep their index. An empty field under
            // Ignore does not get this far, because WriteField drops it.
            return value ? Write(*value, path) : Json(nullptr);
        } else if constexpr (detail::IsVector<T>::value) {
            Json array = Json::array();
            for (std::size_t index = 0; index < value.size(); ++index) {
                array.push_back(Write(value[index], detail::ElementPath(path, index)));
            }
            return array;
        } else if constexpr (std::is_same_v<T, foundation::savegame::SerializableTimestamp>) {
            Json object = Json::object();
            object["Serialized"] = value.Serialized();
            return object;
        } else if constexpr (std::is_same_v<T, platform::time::DateTime>) {
            return value.ToIsoString();
        } else if constexpr (UsesJsonConverter<T>::value) {
            // The converter casts the void pointer back according to the type index, so both must
            // come from the same T.
            return WithPath(path, [&] { return RequireConverter<T>(path).Write(typeid(T), &value); });
        } else if constexpr (SavegameRecord<T>) {
            return WriteRecord(value, path);
        } else {
            static_assert(detail::AlwaysFalse<T>, "the savegame serializer cannot write this type");
        }
    }

    template <SavegameRecord T>
    Json WriteRecord(const T& record, const std::string& path) const {
        Json object = Json::object();
        // The comma fold runs from left to right and the ordered JSON object keeps insertion
        // order, so keys appear in the order of Fields().
        std::apply(
            [&](const auto&... field) { (WriteField(object, field.Name, record.*field.Member, path), ...); },
            T::Fields());
        return object;
    }

    template <typename V>
    void WriteField(Json& object, std::string_view name, const V& value, const std::string& path) const {
        if constexpr (detail::IsOptional<V>::value) {
            // Leaves out the key itself, not just its value. On reading, ReadField then finds no
            // member and keeps what the field holds.
            if (!value && settings_.NullValues == NullValueHandling::Ignore) {
                return;
            }
        }
        object[std::string(name)] = Write(value, detail::MemberPath(path, name));
    }

    // ---- Reading ----

    // A JSON value that is not null, into target.
    template <typename T>
    void ReadInto(const Json& json, T& target, const std::string& path) const {
        // bool must be tested before the integral types, since it is one of them; otherwise the
        // number 1 would be read as true and a JSON true refused.
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) {
                detail::Fail(path, std::string("expected true or false, got ") + json.type_name());
            }
            target = json.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            // Only the range of the underlying type is checked, not whether an enumerator has this
            // value.
            target = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json, path));
        } else if constexpr (std::is_integral_v<T>) {
            target = ReadInteger<T>(json, path);
        } else if constexpr (std::is_floating_point_v<T>) {
            // Whole numbers pass as well, so 5 reads as 5.0.
            if (!json.is_number()) {
                detail::Fail(path, std::string("expected a number, got ") + json.type_name());
            }
            target = json.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) {
                detail::Fail(path, std::string("expected a text, got ") + json.type_name());
            }
            target = json.get<std::string>();
        } else if constexpr (detail::IsOptional<T>::value) {
            // Null comes here from ReadElement; for a field, ReadNull has already reset the
            // optional.
            if (json.is_null()) {
                target.reset();
            } else if (!target || Replaces()) {
                // A new value starts from the defaults of its type, so under Replace nothing of
                // the old content shows through where the file lacks a key. The branch below fills
                // the held value instead.
                target.emplace();
                ReadInto(json, *target, path);
            } else {
                ReadInto(json, *target, path);
            }
        } else if constexpr (detail::IsVector<T>::value) {
            ReadList(json, target, path);
        } else if constexpr (std::is_same_v<T, foundation::savegame::SerializableTimestamp>) {
            ReadTimestamp(json, target, path);
        } else if constexpr (std::is_same_v<T, platform::time::DateTime>) {
            ReadDateTime(json, target, path);
        } else if constexpr (UsesJsonConverter<T>::value) {
            WithPath(path, [&] {
                RequireConverter<T>(path).Read(typeid(T), json, &target);
                return 0;
            });
        } else if constexpr (SavegameRecord<T>) {
            // With a separate object, missing keys take the record's defaults and not the target's
            // old values, and an error while reading leaves this target unchanged.
            if (Replaces()) {
                T fresh{};
                ReadRecord(json, fresh, path);
                target = std::move(fresh);
            } else {
                ReadRecord(json, target, path);
            }
        } else {
            static_assert(detail::AlwaysFalse<T>, "the savegame serializer cannot read this type");
        }
    }

    template <SavegameRecord T>
    void ReadRecord(const Json& json, T& record, const std::string& path) const {
        RequireObject(json, path);
        // Runs before any field is set, so an unknown key at this level fails with this record
        // still unchanged. The keys of a nested record are checked only when its own field is
        // read.
        if (settings_.UnknownMembers == UnknownMemberHandling::Error) {
            for (const auto& member : json.items()) {
                if (!HasField<T>(member.key())) {
                    detail::Fail(detail::MemberPath(path, member.key()),
                                 "no field of the record has this name");
                }
            }
        }
        std::apply(
            [&](const auto&... field) { (ReadField(json, field.Name, record.*field.Member, path), ...); },
            T::Fields());
    }

    template <typename V>
    void ReadField(const Json& object, std::string_view name, V& value, const std::string& path) const {
        const auto member = object.find(name);
        if (member == object.end()) {
            return;  // a missing member keeps what the record holds
        }
        const std::string memberPath = detail::MemberPath(path, name);
        if (member->is_null()) {
            ReadNull(value, memberPath);
        } else {
            ReadInto(*member, value, memberPath);
        }
    }

    template <typename V>
    void ReadNull(V& value, const std::string& path) const {
        // Under Ignore a null acts like a missing key: even an optional that holds a value keeps
        // it.
        if (settings_.NullValues == NullValueHandling::Ignore) {
            return;
        }
        if constexpr (detail::IsOptional<V>::value) {
            value.reset();
        } else if constexpr (UsesJsonConverter<V>::value) {
            // The converter decides what null means; JsonVectorConverter, for one, makes a zero
            // vector of it.
            ReadInto(Json(nullptr), value, path);
        } else {
            // Lists and nested records end here too, so a null does not stand for an empty one.
            detail::Fail(path, "this field cannot be null");
        }
    }

    template <typename E, typename A>
    void ReadList(const Json& json, std::vector<E, A>& target, const std::string& path) const {
        if (!json.is_array()) {
            detail::Fail(path, std::string("expected a list, got ") + json.type_name());
        }
        // With [1, 2] in the target and [3] in the file, Replace gives [3] and Reuse gives [1, 2,
        // 3]. Under Replace the target changes only once all elements have been read; under Reuse
        // an error leaves those appended before it in the list.
        std::vector<E, A> fresh;
        std::vector<E, A>& list = Replaces() ? fresh : target;
        for (std::size_t index = 0; index < json.size(); ++index) {
            list.push_back(ReadElement<E>(json[index], detail::ElementPath(path, index)));
        }
        if (Replaces()) {
            target = std::move(fresh);
        }
    }

    // A list element: null only where the element type can hold it.
    template <typename E>
    E ReadElement(const Json& json, const std::string& path) const {
        // Each element starts from the defaults of its type, even under Reuse, so it is not merged
        // with one already in the list.
        E element{};
        if (json.is_null()) {
            // The NullValues setting has no say here, as skipping a null would shift the elements
            // after it. Null becomes an empty optional or whatever the converter makes of it, and
            // for other types it is an error.
            if constexpr (detail::IsOptional<E>::value || UsesJsonConverter<E>::value) {
                ReadInto(json, element, path);
            } else {
                detail::Fail(path, "a list element cannot be null");
            }
        } else {
            ReadInto(json, element, path);
        }
        return element;
    }

    void ReadTimestamp(const Json& json, foundation::savegame::SerializableTimestamp& target,
                       const std::string& path) const {
        RequireObject(json, path);
        // A timestamp does not pass through ReadRecord, so the check for unknown keys is made here
        // for its single key.
        if (settings_.UnknownMembers == UnknownMemberHandling::Error) {
            for (const auto& member : json.items()) {
                if (member.key() != "Serialized") {
                    detail::Fail(detail::MemberPath(path, member.key()),
                                 "a timestamp has only \"Serialized\"");
                }
            }
        }
        foundation::savegame::SerializableTimestamp fresh;
        auto& timestamp = Replaces() ? fresh : target;
        // ReadField needs a variable to fill, while the ticks are reached through accessors.
        // Starting from the current ticks keeps them if the key is missing, or null under Ignore:
        // the target's own under Reuse, those of a new timestamp under Replace.
        std::int64_t ticks = timestamp.Serialized();
        ReadField(json, "Serialized", ticks, path);
        timestamp.SetSerialized(ticks);
        if (Replaces()) {
            target = fresh;
        }
    }

    // Savegame date-times are UTC: a text with an offset is converted, one without a zone taken
    // as UTC.
    static void ReadDateTime(const Json& json, platform::time::DateTime& target, const std::string& path) {
        using platform::time::DateTime;
        using platform::time::DateTimeKind;
        if (!json.is_string()) {
            detail::Fail(path, std::string("expected a date text, got ") + json.type_name());
        }
        // get_ref throws the JSON library's own error, without a place, for a value that is not a
        // string, so the type check must come first.
        const auto parsed = DateTime::TryParse(json.get_ref<const std::string&>());
        if (!parsed) {
            detail::Fail(path, "not an ISO 8601 date: \"" + json.get<std::string>() + "\"");
        }
        // Each case ends in a UTC value. A local time is converted, while one of unspecified kind
        // is only marked, so 12:00 without a zone becomes 12:00 UTC.
        switch (parsed->Kind()) {
            case DateTimeKind::Utc:
                target = *parsed;
                break;
            case DateTimeKind::Local:
                target = parsed->ToUniversalTime();
                break;
            default:
                target = DateTime::SpecifyKind(*parsed, DateTimeKind::Utc);
                break;
        }
    }

    template <typename I>
    static I ReadInteger(const Json& json, const std::string& path) {
        // The JSON library parses 5.0 and 1e3 as floating point, and also whole numbers too large
        // for 64 bits, so all of these are refused here.
        if (!json.is_number_integer()) {
            detail::Fail(path,
                         std::string("expected a whole number, got ") +
                             (json.is_number() ? std::string("a fraction") : std::string(json.type_name())));
        }
        bool fits = false;
        // Unsigned values need their own comparison: taken as signed, 18446744073709551615 would
        // turn into -1 and pass for an int. For an 8-bit unsigned field, 300 fails here against
        // 255, and -1 fails std::in_range below.
        if (json.is_number_unsigned()) {
            fits = json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<I>::max());
        } else {
            const auto signedValue = json.get<std::int64_t>();
            fits = std::in_range<I>(signedValue);
        }
        if (!fits) {
            detail::Fail(path, "the number " + json.dump() + " is out of range for this field");
        }
        // This conversion checks no range itself; without the test above, 300 would arrive as 44
        // in an 8-bit unsigned field.
        return json.get<I>();
    }

    static void RequireObject(const Json& json, const std::string& path) {
        if (!json.is_object()) {
            detail::Fail(path, std::string("expected an object, got ") + json.type_name());
        }
    }

    template <SavegameRecord T>
    static bool HasField(std::string_view name) {
        // Names must match exactly, including case. For a record without fields the fold is false,
        // so each key counts as unknown.
        return std::apply([&](const auto&... field) { return ((field.Name == name) || ...); }, T::Fields());
    }

    template <typename T>
    const IJsonConverter& RequireConverter(const std::string& path) const {
        const auto* converter = settings_.FindConverter(typeid(T));
        if (converter == nullptr) {
            detail::Fail(path, "the serializer settings have no converter for this value type");
        }
        // The reference points to a converter held by settings_, so it stays valid while the
        // serializer lives.
        return *converter;
    }

    // Runs a converter, adding the place to its errors.
    template <typename F>
    static auto WithPath(const std::string& path, F&& action) {
        try {
            return action();
        } catch (const SavegameJsonError& error) {
            const std::string_view message = error.what();
            // An error from RequireConverter already begins with the path and is passed on as it
            // is. A converter's own message knows no place, so at "Data.Pos" it becomes "Data.Pos:
            // a vector must be an object, not string".
            if (!path.empty() && message.starts_with(path)) {
                throw;
            }
            detail::Fail(path, message);
        } catch (const std::exception& error) {
            // Other exceptions from a converter, such as the JSON library's, become a
            // SavegameJsonError, so callers have one type to catch.
            detail::Fail(path, error.what());
        }
    }

    bool Replaces() const { return settings_.ObjectCreation == ObjectCreationHandling::Replace; }

    JsonSerializerSettings settings_;
};

}  // namespace corvalla::shell::savegame::json
