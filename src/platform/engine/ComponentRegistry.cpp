/*
 * Looks up a factory by type name and lets it set up the component on the given object; a name
 * must be registered before Create asks for it, and an entry is never replaced.
 */
#include "platform/engine/ComponentRegistry.h"

namespace corvalla::platform::engine {

void ComponentRegistry::Register(std::string type, Factory factory) {
    if (!factory) {
        throw core::ArgumentNullError("factory");
    }
    if (factories_.contains(type)) {
        throw core::InvalidOperationError("Component type '" + type + "' is registered twice");
    }
    factories_.emplace(std::move(type), std::move(factory));
}

bool ComponentRegistry::Contains(std::string_view type) const {
    // The map's std::less<> lets find take a string_view without building a std::string.
    return factories_.find(type) != factories_.end();
}

void ComponentRegistry::Create(std::string_view type, const std::shared_ptr<SceneObject>& object,
                               const nlohmann::json& settings) const {
    auto found = factories_.find(type);
    if (found == factories_.end()) {
        throw core::InvalidOperationError("Unknown component type '" + std::string(type) + "'");
    }
    found->second(object, settings);
}

}  // namespace corvalla::platform::engine
