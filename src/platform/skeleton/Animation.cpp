/*
 * Lays an animation's sampled keys over poses that already hold the setup pose. Bone values
 * combine with what is there while slot values replace it, so a second Apply without a reset would
 * count the bone offsets twice.
 */
#include "platform/skeleton/Animation.h"

namespace corvalla::platform::skeleton {
namespace {

void ApplyBone(const BoneTimeline& timeline, float time, BoneTransform& pose) {
    if (const auto angle = SampleKeys(timeline.rotate, time)) {
        // With linear keys 0 at 0 s and 90 at 1 s, a setup rotation of 30 becomes 30 + 45 = 75 at
        // 0.5 s.
        pose.rotation += *angle;
    }
    if (const auto offset = SampleKeys(timeline.translate, time)) {
        pose.x += offset->x;
        pose.y += offset->y;
    }
    if (const auto factor = SampleKeys(timeline.scale, time)) {
        pose.scaleX *= factor->x;
        pose.scaleY *= factor->y;
    }
}

void ApplySlot(const SlotTimeline& timeline, float time, SlotPose& pose) {
    const int keyIndex = KeyIndexAt(timeline.attachment, time);
    if (keyIndex >= 0) {
        pose.attachment = timeline.attachment[static_cast<size_t>(keyIndex)].value;
    }
    if (const auto color = SampleKeys(timeline.color, time)) {
        pose.color = *color;
    }
}

}  // namespace

void Animation::Apply(float time, std::span<BoneTransform> bonePoses, std::span<SlotPose> slotPoses) const {
    for (const auto& timeline : bones) {
        // The index is not checked here: the span must cover it, and SkeletonData::AddAnimation
        // rejects one that names no bone.
        ApplyBone(timeline, time, bonePoses[static_cast<size_t>(timeline.bone)]);
    }
    for (const auto& timeline : slots) {
        ApplySlot(timeline, time, slotPoses[static_cast<size_t>(timeline.slot)]);
    }
}

}  // namespace corvalla::platform::skeleton
