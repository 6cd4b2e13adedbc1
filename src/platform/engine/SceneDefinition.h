#pragma once

#include <functional>
#include <string>

#include "platform/engine/LoadedScene.h"

namespace corvalla::platform::engine {

// What the scene manager knows of a scene: its name, how to build it and how to take it down.
//   build:    makes the scene's objects and context (LoadedScene::SetContext); required.
//   teardown: runs first when the scene unloads (before its context ends); optional.
struct SceneDefinition {
    std::string name;
    std::function<void(LoadedScene&)> build = {};
    std::function<void(LoadedScene&)> teardown = {};
};

}  // namespace corvalla::platform::engine
