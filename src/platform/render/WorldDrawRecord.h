#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Vector.h"
#include "platform/render/SortKey.h"

namespace corvalla::platform::render {

// One draw of a frame as the world renderer made it, for tests and tools: what was drawn (the
// sprite's name, or the region or label a drawable reported), where (world units), its sort key,
// its alpha and the amount of its flash.
struct WorldDrawRecord {
    std::string name;
    core::Vector2 position;
    SortKey key;
    float alpha = 1.0f;
    float flash = 0.0f;
};

// What a drawable reports for a mesh or custom draw of its own, so the frame's record names it:
// a skeleton labels the first of its meshes with its skin and its object's position, and its
// other meshes go unrecorded, so a person is one record. The name must outlive the draw list's
// Submit (skin names live in the skeleton's data).
struct DrawLabel {
    std::string_view name;
    core::Vector2 position;
    float alpha = 1.0f;
    float flash = 0.0f;
};

}  // namespace corvalla::platform::render
