/*
 * Reads a scene template from JSON and builds scene objects from it. Parse limits the nesting
 * depth, parses the text and hands it to FromJson, where ReadNode walks the nodes recursively and
 * carries the path of the current field along for error messages. The result is a plain Node tree
 * that Instantiate can use repeatedly: it first checks the component types, then creates the root
 * object and lets Build fill in the rest. Bad JSON therefore fails before there is any scene
 * object.
 */
#include "platform/engine/SceneTemplate.h"

#include "platform/core/BoundedInput.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace corvalla::platform::engine {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& field, std::string_view problem) {
    throw core::ArgumentError(fmt::format("Template field '{0}': {1}", field, problem));
}

float ReadFloat(const json& value, const std::string& field) {
    if (!value.is_number()) {
        Fail(field, "expected a number");
    }
    // The range is checked on the double, because converting a value beyond float's range is
    // undefined: 1e39 is refused here, since the largest float is about 3.4e38.
    double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Fail(field, "number out of range");
    }
    return static_cast<float>(number);
}

// The caller picks the z for a two-number list: [3, 4] becomes (3, 4, 0) as a position but (3, 4,
// 1) as a scale.
core::Vector3 ReadVector(const json& value, const std::string& field, float defaultZ) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) {
        Fail(field, "expected 2 or 3 numbers");
    }
    return {ReadFloat(value[0], field + "[0]"), ReadFloat(value[1], field + "[1]"),
            value.size() == 3 ? ReadFloat(value[2], field + "[2]") : defaultZ};
}

// A single number scales z too, while a pair leaves z at 1: 2 gives (2, 2, 2) and [2, 2] gives (2,
// 2, 1).
core::Vector3 ReadScale(const json& value, const std::string& field) {
    if (value.is_number()) {
        float uniform = ReadFloat(value, field);
        return {uniform, uniform, uniform};
    }
    return ReadVector(value, field, 1.0f);
}

SceneTemplate::ComponentEntry ReadComponent(const json& value, const std::string& field) {
    if (!value.is_object()) {
        Fail(field, "expected an object");
    }
    auto type = value.find("type");
    if (type == value.end() || !type->is_string() || type->get<std::string>().empty()) {
        Fail(field + ".type", "expected a component type name");
    }
    // Keys other than "type" are not checked here; they travel in the settings to the registry's
    // Create.
    return {type->get<std::string>(), value};
}

SceneTemplate::Node ReadNode(const json& value, const std::string& field) {
    if (!value.is_object()) {
        Fail(field.empty() ? "root" : field, "expected an object");
    }
    // The root has an empty path, so its keys appear bare ("scale"), and deeper ones are joined
    // with a dot ("children[1].scale").
    auto at = [&field](std::string_view key) {
        return field.empty() ? std::string(key) : field + "." + std::string(key);
    };
    SceneTemplate::Node node;
    bool named = false;
    for (const auto& [key, item] : value.items()) {
        if (key == "name") {
            // The type test must come first, since get<std::string>() throws a JSON error on other
            // types. A "/" is refused because SceneObject::Find uses it to separate names in a
            // path.
            if (!item.is_string() || item.get<std::string>().empty() ||
                item.get<std::string>().find('/') != std::string::npos) {
                Fail(at(key), "expected a non-empty name without '/'");
            }
            node.name = item.get<std::string>();
            named = true;
        } else if (key == "active") {
            if (!item.is_boolean()) {
                Fail(at(key), "expected true or false");
            }
            node.active = item.get<bool>();
        } else if (key == "position") {
            node.position = ReadVector(item, at(key), 0.0f);
        } else if (key == "rotation") {
            node.rotation = ReadFloat(item, at(key));
        } else if (key == "scale") {
            node.scale = ReadScale(item, at(key));
        } else if (key == "components" || key == "children") {
            if (!item.is_array()) {
                Fail(at(key), "expected a list");
            }
            for (std::size_t i = 0; i < item.size(); ++i) {
                std::string element = fmt::format("{0}[{1}]", at(key), i);
                if (key == "components") {
                    node.components.push_back(ReadComponent(item[i], element));
                } else {
                    node.children.push_back(ReadNode(item[i], element));
                }
            }
        } else {
            Fail(at(key), "unknown key");
        }
    }
    // Can only be decided after the loop, as "name" may stand anywhere among the keys.
    if (!named) {
        Fail(at("name"), "missing");
    }
    return node;
}

// A null registry passes only when no node in the tree has components. Fill relies on this,
// because it uses the registry pointer without testing it.
void RequireKnownTypes(const SceneTemplate::Node& node, const ComponentRegistry* registry) {
    for (const auto& component : node.components) {
        if (registry == nullptr || !registry->Contains(component.type)) {
            throw core::InvalidOperationError(fmt::format(
                "Template '{0}' uses the unknown component type '{1}'", node.name, component.type));
        }
    }
    for (const auto& child : node.children) {
        RequireKnownTypes(child, registry);
    }
}

// The object already exists and has its name; this sets the rest. Each child is completed,
// components included, before the next child is created and before the object's own components.
void Fill(const std::shared_ptr<SceneObject>& object, const SceneTemplate::Node& node,
          const ComponentRegistry* registry) {
    object->SetActive(node.active);
    object->SetLocalPosition(node.position);
    object->SetLocalRotation(node.rotation);
    object->SetLocalScale(node.scale);
    for (const auto& child : node.children) {
        Fill(object->CreateChild(child.name), child, registry);
    }
    // Components come last, so a component finds the whole subtree of its object in place.
    for (const auto& component : node.components) {
        registry->Create(component.type, object, component.settings);
    }
}

}  // namespace

SceneTemplate SceneTemplate::FromJson(const json& description) {
    return SceneTemplate(ReadNode(description, ""));
}

SceneTemplate SceneTemplate::Parse(std::string_view text) {
    // ReadNode, RequireKnownTypes and Fill recurse once per level of children, so the depth limit
    // on the text also bounds their stack use.
    if (core::BoundedInput::JsonNestsDeeperThan(text)) {
        throw core::ArgumentError("Template is not a scene template: " + core::BoundedInput::TooDeepText());
    }
    // With false as the third argument a syntax error gives a discarded value instead of a JSON
    // exception, so callers see an ArgumentError.
    json description = json::parse(text, nullptr, false);
    if (description.is_discarded()) {
        throw core::ArgumentError("Template is not valid JSON");
    }
    return FromJson(description);
}

std::shared_ptr<SceneObject> SceneTemplate::Instantiate(const std::shared_ptr<SceneObject>& parent,
                                                        const ComponentRegistry* registry) const {
    if (!parent) {
        throw core::ArgumentNullError("parent");
    }
    RequireKnownTypes(root_, registry);
    // CreateChild changes the parent at once, so the type check has to stay ahead of it.
    return Build(parent->CreateChild(root_.name), registry);
}

std::shared_ptr<SceneObject> SceneTemplate::Instantiate(Scene& scene,
                                                        const ComponentRegistry* registry) const {
    RequireKnownTypes(root_, registry);
    return Build(scene.CreateObject(root_.name), registry);
}

std::shared_ptr<SceneObject> SceneTemplate::Build(std::shared_ptr<SceneObject> root,
                                                  const ComponentRegistry* registry) const {
    // The root is already attached to its parent or scene, so dropping the pointer would not
    // remove it; Destroy detaches it along with the children made so far.
    try {
        Fill(root, root_, registry);
    } catch (...) {
        root->Destroy();
        throw;
    }
    return root;
}

}  // namespace corvalla::platform::engine
