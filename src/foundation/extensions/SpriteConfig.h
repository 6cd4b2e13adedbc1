#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"

namespace corvalla::foundation::extensions {

// A configuration asset mapping keys to sprites, from authored SpriteMap rows. The lookup table
// is built on first use and kept.
template <typename TSpriteMap, typename TKey>
class SpriteConfig {
public:
    using Sprite = typename TSpriteMap::Sprite;

    SpriteConfig() = default;
    explicit SpriteConfig(std::vector<TSpriteMap> effectSprites) : effectSprites_(std::move(effectSprites)) {}

    // Throws ArgumentError when two rows share a key.
    const std::map<TKey, Sprite>& Sprites() const {
        if (!sprites_) {
            sprites_ = BuildSprites();
        }
        return *sprites_;
    }

    // Throws std::out_of_range for a key that no row has.
    const Sprite& GetSprite(TKey type) const {
        const auto& sprites = Sprites();
        auto found = sprites.find(type);
        if (found == sprites.end()) {
            throw std::out_of_range("The given key was not present in the sprite config.");
        }
        return found->second;
    }

private:
    std::map<TKey, Sprite> BuildSprites() const {
        std::map<TKey, Sprite> sprites;
        for (const auto& row : effectSprites_) {
            if (!sprites.emplace(row.statType, row.sprite).second) {
                throw platform::core::ArgumentError("An item with the same key has already been added.");
            }
        }
        return sprites;
    }

    std::vector<TSpriteMap> effectSprites_;
    mutable std::optional<std::map<TKey, Sprite>> sprites_;
};

}  // namespace corvalla::foundation::extensions
