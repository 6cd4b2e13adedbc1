#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace corvalla::platform::engine {

// Owns the root objects of one scene; destroying the scene destroys all its objects.
class Scene {
public:
    explicit Scene(std::string name = {}) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }

    std::shared_ptr<SceneObject> CreateObject(std::string name);
    const std::vector<std::shared_ptr<SceneObject>>& RootObjects() const { return roots_; }
    // A root by name, or a path from a root ("World/Lobby/Spot 1").
    std::shared_ptr<SceneObject> Find(std::string_view path) const;
    void DestroyAll();

private:
    friend class SceneObject;

    void AddRoot(std::shared_ptr<SceneObject> object) { roots_.push_back(std::move(object)); }
    void RemoveRoot(const SceneObject& object);

    std::string name_;
    std::vector<std::shared_ptr<SceneObject>> roots_;
};

}  // namespace corvalla::platform::engine
