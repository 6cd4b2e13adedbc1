#include "platform/engine/Scene.h"

#include <algorithm>

namespace corvalla::platform::engine {

Scene::~Scene() {
    try {
        DestroyAll();
    } catch (...) {
        // A component's destroy hook failed; every object is destroyed regardless.
    }
}

std::shared_ptr<SceneObject> Scene::CreateObject(std::string name) {
    auto object = std::make_shared<SceneObject>(SceneObject::Passkey{}, this, std::move(name));
    roots_.push_back(object);
    return object;
}

std::shared_ptr<SceneObject> Scene::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    if (rootName.empty()) {
        return nullptr;
    }
    for (const auto& root : roots_) {
        if (root->Name() == rootName) {
            return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Scene::DestroyAll() {
    // Each Destroy removes its root from the list; the first error is rethrown after all are gone.
    std::exception_ptr first;
    while (!roots_.empty()) {
        std::shared_ptr<SceneObject> root = roots_.back();
        try {
            root->Destroy();
        } catch (...) {
            if (!first) {
                first = std::current_exception();
            }
        }
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

void Scene::RemoveRoot(const SceneObject& object) {
    std::erase_if(roots_, [&object](const auto& root) { return root.get() == &object; });
}

}  // namespace corvalla::platform::engine
