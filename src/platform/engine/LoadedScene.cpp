/*
 * Passes the name to the object container; the context starts out null.
 */
#include "platform/engine/LoadedScene.h"

namespace corvalla::platform::engine {

LoadedScene::LoadedScene(int buildIndex, std::string name)
    : buildIndex_(buildIndex), objects_(std::move(name)) {}

}  // namespace corvalla::platform::engine
