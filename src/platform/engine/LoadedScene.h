#pragma once

#include <memory>
#include <string>

#include "platform/di/Context.h"
#include "platform/engine/Scene.h"

namespace corvalla::platform::engine {

// One scene while it is loaded: its objects and, when its builder made one, its context. The
// scene manager hands it to the scene's builder, ticks the context every frame while the scene
// is loaded, and on unload ends the context before it destroys the objects, so no callback of
// the context can reach a destroyed object.
class LoadedScene {
public:
    LoadedScene(int buildIndex, std::string name);
    LoadedScene(const LoadedScene&) = delete;
    LoadedScene& operator=(const LoadedScene&) = delete;

    int BuildIndex() const { return buildIndex_; }
    const std::string& Name() const { return objects_.Name(); }

    Scene& Objects() { return objects_; }
    const Scene& Objects() const { return objects_; }

    // The scene's context (a child of the project's or another scene's context). The scene
    // manager starts it after the builder returned, when the builder did not.
    void SetContext(std::shared_ptr<di::Context> context) { context_ = std::move(context); }
    const std::shared_ptr<di::Context>& Context() const { return context_; }

private:
    int buildIndex_;
    Scene objects_;
    std::shared_ptr<di::Context> context_;
};

}  // namespace corvalla::platform::engine
