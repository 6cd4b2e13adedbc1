#pragma once

namespace corvalla::foundation::extensions {

// One authored row of a SpriteConfig: the sprite shown for a key.
template <typename TKey, typename TSprite>
struct SpriteMap {
    using Key = TKey;
    using Sprite = TSprite;

    TKey statType{};
    TSprite sprite{};
};

}  // namespace corvalla::foundation::extensions
