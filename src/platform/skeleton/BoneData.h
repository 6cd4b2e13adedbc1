#pragma once

#include <string>

namespace corvalla::platform::skeleton {

// A bone's transform relative to its parent: translation, rotation in degrees (counter-clockwise,
// y up) and scale. The same record holds the setup pose and the animated pose.
struct BoneTransform {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    bool operator==(const BoneTransform&) const = default;
};

// One bone of a skeleton. Bones are stored parents first, so a parent's index is always smaller.
struct BoneData {
    std::string name;
    int parent = -1;  // -1 for a root bone
    BoneTransform setup;
    float length = 0.0f;  // along the bone's local x axis; informational (debug drawing)
};

}  // namespace corvalla::platform::skeleton
