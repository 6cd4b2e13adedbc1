#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace corvalla::platform::engine {

// A description of an object tree that Instantiate builds afresh each time. Its JSON form, one
// object per node:
//   {"name": "Table", "active": true, "position": [x, y] or [x, y, z], "rotation": degrees,
//    "scale": s or [x, y] or [x, y, z], "components": [{"type": "...", ...}], "children": [...]}
// Only "name" is required (non-empty, without "/"); unknown keys are refused so a typo shows.
class SceneTemplate {
public:
    struct ComponentEntry {
        std::string type;
        nlohmann::json settings;  // the whole entry, "type" included
    };

    struct Node {
        std::string name;
        bool active = true;
        core::Vector3 position{};
        float rotation = 0.0f;
        core::Vector3 scale{1.0f, 1.0f, 1.0f};
        std::vector<ComponentEntry> components;
        std::vector<Node> children;
    };

    explicit SceneTemplate(Node root) : root_(std::move(root)) {}

    // Throws ArgumentError naming the offending field ("children[1].scale: ...").
    static SceneTemplate FromJson(const nlohmann::json& description);
    static SceneTemplate Parse(std::string_view text);

    const Node& Root() const { return root_; }

    // Builds the tree under parent with the template's local placements. Every component type
    // is checked against the registry first (InvalidOperationError for an unknown one, nothing
    // built); if a component factory throws, the part already built is destroyed.
    std::shared_ptr<SceneObject> Instantiate(const std::shared_ptr<SceneObject>& parent,
                                             const ComponentRegistry* registry = nullptr) const;
    // The same, as a new root of the scene.
    std::shared_ptr<SceneObject> Instantiate(Scene& scene, const ComponentRegistry* registry = nullptr) const;

private:
    std::shared_ptr<SceneObject> Build(std::shared_ptr<SceneObject> root,
                                       const ComponentRegistry* registry) const;

    Node root_;
};

}  // namespace corvalla::platform::engine
