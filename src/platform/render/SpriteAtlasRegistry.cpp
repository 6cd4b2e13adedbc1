/*
 * Maps each atlas's own name to a shared pointer that keeps the atlas alive, and answers a lookup
 * of an unknown name with null instead of an error.
 */
#include "platform/render/SpriteAtlasRegistry.h"

#include "platform/core/Errors.h"

namespace corvalla::platform::render {

void SpriteAtlasRegistry::Add(std::shared_ptr<const SpriteAtlas> atlas) {
    if (atlas == nullptr) {
        throw core::ArgumentNullError("atlas");
    }
    // The key is its own copy, read while atlas still points at something.
    std::string name = atlas->Name();
    atlases_[name] = std::move(atlas);
}

std::shared_ptr<const SpriteAtlas> SpriteAtlasRegistry::Find(std::string_view atlasName) const {
    auto found = atlases_.find(atlasName);
    return found == atlases_.end() ? nullptr : found->second;
}

const Sprite* SpriteAtlasRegistry::FindSprite(std::string_view atlasName, std::string_view spriteName) const {
    auto found = atlases_.find(atlasName);
    return found == atlases_.end() ? nullptr : found->second->Find(spriteName);
}

}  // namespace corvalla::platform::render
