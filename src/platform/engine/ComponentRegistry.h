#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/engine/SceneObject.h"

namespace corvalla::platform::engine {

// Maps the component type names used in templates to code that adds and sets up the component.
class ComponentRegistry {
public:
    // Adds the component to the object and reads its settings (the template's component entry).
    using Factory =
        std::function<void(const std::shared_ptr<SceneObject>& object, const nlohmann::json& settings)>;

    // Throws InvalidOperationError when the type name is already taken, ArgumentNullError without a factory.
    void Register(std::string type, Factory factory);
    bool Contains(std::string_view type) const;
    // Throws InvalidOperationError for an unknown type name.
    void Create(std::string_view type, const std::shared_ptr<SceneObject>& object,
                const nlohmann::json& settings) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace corvalla::platform::engine
