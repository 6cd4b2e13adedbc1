#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/Keyframe.h"
#include "platform/skeleton/SlotPose.h"

namespace corvalla::platform::skeleton {

// Keys of one bone. Values are relative to the setup pose: rotate adds degrees, translate adds an
// offset, scale multiplies the setup scale.
struct BoneTimeline {
    int bone = 0;
    std::vector<Keyframe<float>> rotate;
    std::vector<Keyframe<core::Vector2>> translate;
    std::vector<Keyframe<core::Vector2>> scale;
};

// Keys of one slot. Attachment keys always step; an empty name hides the slot's attachment.
struct SlotTimeline {
    int slot = 0;
    std::vector<Keyframe<std::string>> attachment;
    std::vector<Keyframe<core::Color>> color;
};

// A named animation. A timeline leaves its bone or slot at the setup pose before its first key and
// holds its last key after it.
struct Animation {
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;

    // Poses bones and slots at the given time (seconds from the start, within 0..duration). The
    // caller has set both to the setup pose first.
    void Apply(float time, std::span<BoneTransform> bonePoses, std::span<SlotPose> slotPoses) const;
};

}  // namespace corvalla::platform::skeleton
