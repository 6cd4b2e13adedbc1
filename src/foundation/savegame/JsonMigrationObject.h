#pragma once

#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace corvalla::foundation::savegame {

class MigrationEnumerable;

// An editable view of one node of a parsed savegame, handed to savegame migrations so they can
// read members, replace members and walk children without knowing the game's record types.
//
// All views taken from one another share the one document: a view of a child is that child,
// so replacing a member through it changes the whole document. A view addresses its node by
// its path from the root; a view whose node has since disappeared (its parent was replaced by
// one without it) throws MigrationException when used.
//
// Enumerating an object gives its members (see MemberName); enumerating a member gives its
// value; an array gives its elements; a plain value (number, text, boolean, null) has nothing
// to enumerate.
class JsonMigrationObject {
public:
    using Json = nlohmann::ordered_json;

    // A document of its own holding `node`.
    explicit JsonMigrationObject(Json node);
    // Parses a savegame text, which must be a JSON object (else nlohmann::json::parse_error or
    // core::ArgumentError).
    explicit JsonMigrationObject(std::string_view savegameJson);
    explicit JsonMigrationObject(const char* savegameJson)
        : JsonMigrationObject(std::string_view(savegameJson)) {}
    explicit JsonMigrationObject(const std::string& savegameJson)
        : JsonMigrationObject(std::string_view(savegameJson)) {}

    // The view of member `propertyName`; throws PropertyDoesNotExistMigrationException when
    // there is none.
    JsonMigrationObject operator[](std::string_view propertyName) const {
        return Get<JsonMigrationObject>(propertyName);
    }

    // Member `propertyName` converted with nlohmann-json's conversions (JsonMigrationObject:
    // the view of the member itself). A missing member throws
    // PropertyDoesNotExistMigrationException; a conversion error propagates. A member holding
    // null exists.
    template <class T>
    T Get(std::string_view propertyName) const {
        if constexpr (std::is_same_v<T, JsonMigrationObject>) {
            return ChildView(propertyName);
        } else {
            return Member(propertyName).template get<T>();
        }
    }

    // Replaces the value of the existing member `propertyName` by a copy of `value`'s node, or
    // by `value` converted to JSON. Never adds a member: a missing one throws
    // PropertyDoesNotExistMigrationException and leaves the document as it was.
    template <class T>
    void Set(std::string_view propertyName, const T& value) {
        if constexpr (std::is_same_v<T, JsonMigrationObject>) {
            ReplaceMember(propertyName, value.Node());
        } else {
            ReplaceMember(propertyName, Json(value));
        }
    }

    // The viewed node (for a member view: its value).
    const Json& Node() const;
    // The member's name when this view came from enumerating an object.
    const std::optional<std::string>& MemberName() const { return memberName_; }

    // The viewed node as indented JSON (a member as "name": value).
    std::string ToString() const;

    MigrationEnumerable GetEnumerator() const;
    // All children as views, in order (what GetEnumerator walks).
    std::vector<JsonMigrationObject> Children() const;

private:
    friend class MigrationEnumerable;

    JsonMigrationObject(std::shared_ptr<Json> document, Json::json_pointer path,
                        std::optional<std::string> memberName);

    Json& MutableNode() const;
    bool HasMember(std::string_view propertyName) const;
    const Json& Member(std::string_view propertyName) const;
    JsonMigrationObject ChildView(std::string_view propertyName) const;
    void ReplaceMember(std::string_view propertyName, Json value);
    [[noreturn]] void ThrowMissing(std::string_view propertyName) const;

    std::size_t ChildCount() const;
    JsonMigrationObject ChildAt(std::size_t index) const;

    std::shared_ptr<Json> document_;
    Json::json_pointer path_;
    std::optional<std::string> memberName_;
};

}  // namespace corvalla::foundation::savegame
