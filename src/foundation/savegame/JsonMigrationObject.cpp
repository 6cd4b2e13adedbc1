/*
 * Implements views into one shared JSON document, each holding that document, a path from its root
 * and, for members met while enumerating, a name. No view caches its node: access goes through
 * MutableNode, which resolves the path anew, so an edit made through one view shows in the others.
 * Lookups by name pass HasMember before they read or replace anything, and enumeration pairs
 * ChildCount with ChildAt.
 */
#include "foundation/savegame/JsonMigrationObject.h"

#include <iterator>

#include "foundation/savegame/MigrationEnumerable.h"
#include "foundation/savegame/PropertyDoesNotExistMigrationException.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::savegame {
namespace {

using Json = JsonMigrationObject::Json;

Json ParseObject(std::string_view savegameJson) {
    Json root = Json::parse(savegameJson);
    // Json::parse accepts any JSON value, so the root's type needs its own check: "[1]" parses,
    // but is refused here as an array.
    if (!root.is_object()) {
        throw platform::core::ArgumentError(std::string("A savegame must be a JSON object, not JSON ") +
                                            root.type_name() + ".");
    }
    return root;
}

}  // namespace

JsonMigrationObject::JsonMigrationObject(Json node)
    : JsonMigrationObject(std::make_shared<Json>(std::move(node)), Json::json_pointer(), std::nullopt) {}

JsonMigrationObject::JsonMigrationObject(std::string_view savegameJson)
    : JsonMigrationObject(ParseObject(savegameJson)) {}

JsonMigrationObject::JsonMigrationObject(std::shared_ptr<Json> document, Json::json_pointer path,
                                         std::optional<std::string> memberName)
    : document_(std::move(document)), path_(std::move(path)), memberName_(std::move(memberName)) {}

const Json& JsonMigrationObject::Node() const {
    return MutableNode();
}

Json& JsonMigrationObject::MutableNode() const {
    // The check must come first: operator[] with a pointer on a mutable document would add a
    // missing member as null instead of failing. The exception gets a root view on a copy of the
    // whole document, and a root's empty path always resolves.
    if (!document_->contains(path_)) {
        throw MigrationException(
            JsonMigrationObject(*document_),
            "MigrationFailure: The node at \"" + path_.to_string() + "\" is no longer part of the savegame");
    }
    return (*document_)[path_];
}

bool JsonMigrationObject::HasMember(std::string_view propertyName) const {
    // A member view stands for a name-value pair, which has no named children of its own.
    const Json& node = Node();
    return !memberName_ && node.is_object() && node.contains(propertyName);
}

const Json& JsonMigrationObject::Member(std::string_view propertyName) const {
    if (!HasMember(propertyName)) {
        ThrowMissing(propertyName);
    }
    return Node().find(propertyName).value();
}

JsonMigrationObject JsonMigrationObject::ChildView(std::string_view propertyName) const {
    if (!HasMember(propertyName)) {
        ThrowMissing(propertyName);
    }
    return JsonMigrationObject(document_, path_ / std::string(propertyName), std::nullopt);
}

void JsonMigrationObject::ReplaceMember(std::string_view propertyName, Json value) {
    if (!HasMember(propertyName)) {
        ThrowMissing(propertyName);
    }
    // The new value is already a separate copy, so a node can be replaced by one of its own
    // descendants without reading destroyed data.
    MutableNode().find(propertyName).value() = std::move(value);
}

void JsonMigrationObject::ThrowMissing(std::string_view propertyName) const {
    throw PropertyDoesNotExistMigrationException(std::string(propertyName), *this);
}

std::string JsonMigrationObject::ToString() const {
    const std::string value = Node().dump(2);
    return memberName_ ? Json(*memberName_).dump() + ": " + value : value;
}

MigrationEnumerable JsonMigrationObject::GetEnumerator() const {
    return MigrationEnumerable(*this);
}

std::vector<JsonMigrationObject> JsonMigrationObject::Children() const {
    std::vector<JsonMigrationObject> children;
    const std::size_t count = ChildCount();
    children.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        children.push_back(ChildAt(i));
    }
    return children;
}

std::size_t JsonMigrationObject::ChildCount() const {
    if (memberName_) {
        return 1;  // the member's value
    }
    const Json& node = Node();
    return node.is_object() || node.is_array() ? node.size() : 0;
}

// The index must be below ChildCount(). For {"a":[7]}, the root's child 0 is the view "/a" named
// "a", its child 0 is "/a" again without the name, and that array's child 0 is "/a/0".
JsonMigrationObject JsonMigrationObject::ChildAt(std::size_t index) const {
    if (memberName_) {
        return JsonMigrationObject(document_, path_, std::nullopt);
    }
    const Json& node = Node();
    if (node.is_array()) {
        return JsonMigrationObject(document_, path_ / index, std::nullopt);
    }
    std::string name = std::next(node.items().begin(), static_cast<std::ptrdiff_t>(index)).key();
    // The name is appended as one unescaped token, so a member called "x/y" stays a single step of
    // the path.
    return JsonMigrationObject(document_, path_ / name, name);
}

}  // namespace corvalla::foundation::savegame
