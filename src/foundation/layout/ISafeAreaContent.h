#pragma once

#include "platform/core/Vector.h"

namespace corvalla::foundation::layout {

// The content rectangle a SafeAreaUIFixer moves: the offsets of its corners from their anchors,
// in canvas units.
class ISafeAreaContent {
public:
    virtual ~ISafeAreaContent() = default;
    // The upper-right corner's offset.
    virtual void SetOffsetMax(platform::core::Vector2 offset) = 0;
    // The lower-left corner's offset.
    virtual void SetOffsetMin(platform::core::Vector2 offset) = 0;
};

}  // namespace corvalla::foundation::layout
