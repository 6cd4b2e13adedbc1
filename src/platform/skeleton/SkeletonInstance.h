#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/skeleton/Affine2.h"
#include "platform/skeleton/AnimationTrack.h"
#include "platform/skeleton/ISkeletonDrawTarget.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonQuad.h"
#include "platform/skeleton/SlotPose.h"

namespace corvalla::platform::skeleton {

// One animated figure made from shared skeleton data: its current skin, bone and slot poses, one
// animation track and a horizontal/vertical scale for mirroring.
//
// A frame is Update(dt), Apply(), then Draw(...). Apply poses the skeleton from scratch: setup
// pose, then the track's animation at its current time, then world transforms. Changing the skin
// or the scale shows at once; a new animation shows at the next Apply.
//
//   auto result = SkeletonLoader::LoadFile("data/art/skeletons/person.json");
//   SkeletonInstance person(result.data);
//   person.SetSkin("Guest1Front");
//   person.Play("WalkingFront");
//   person.SetScaleX(-1.0f);                                // face the other way
//   person.Update(dt);
//   person.Apply();
//   person.Draw(target, screenPosition, {ppu, -ppu});       // y down on screen
class SkeletonInstance {
public:
    // Throws core::ArgumentNullError when data is null. Starts in the setup pose with no skin
    // (only the default skin's attachments show) and no animation.
    explicit SkeletonInstance(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }

    // Skins. An unknown name returns false and changes nothing.
    bool SetSkin(std::string_view name);
    const std::string& SkinName() const;  // empty when no skin is set

    // Setup pose. The bone reset updates the world transforms at once.
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void SetToSetupPose();

    // The animation track. Play with the name already playing is a no-op (its time goes on);
    // another name starts from time 0; an unknown name returns false and changes nothing.
    bool Play(std::string_view name, bool loop = true);
    void ClearAnimation() { track_.Clear(); }
    void Update(float deltaSeconds) { track_.Update(deltaSeconds); }
    void Apply();
    const AnimationTrack& Track() const { return track_; }
    std::string_view AnimationName() const;  // empty when nothing plays

    // Skeleton-wide scale applied above the root bones; -1 on x mirrors the whole figure.
    // Throws core::ArgumentOutOfRangeError for a non-finite value.
    void SetScaleX(float scaleX);
    void SetScaleY(float scaleY);
    float ScaleX() const { return scaleX_; }
    float ScaleY() const { return scaleY_; }

    // Current state, by bone or slot index (SkeletonData::FindBone / FindSlot).
    const BoneTransform& BonePose(int bone) const { return bonePoses_.at(static_cast<size_t>(bone)); }
    const Affine2& BoneWorld(int bone) const { return boneWorlds_.at(static_cast<size_t>(bone)); }
    const SlotPose& SlotState(int slot) const { return slotPoses_.at(static_cast<size_t>(slot)); }

    // The attachment a slot shows now, looked up in the current skin then the default skin; null
    // when the slot is empty or hidden, or no skin holds its attachment.
    const RegionAttachment* VisibleAttachment(int slot) const;
    std::optional<SkeletonQuad> SlotQuad(int slot) const;
    std::vector<SkeletonQuad> VisibleQuads() const;  // in draw order

    // Sends every visible slot to the target, in draw order. Each vertex is
    // position + (world.x * scale.x, world.y * scale.y).
    void Draw(ISkeletonDrawTarget& target, core::Vector2 position, core::Vector2 scale = {1.0f, 1.0f}) const;

    void UpdateWorldTransforms();

private:
    std::shared_ptr<const SkeletonData> data_;
    const Skin* skin_ = nullptr;
    AnimationTrack track_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    std::vector<BoneTransform> bonePoses_;
    std::vector<Affine2> boneWorlds_;
    std::vector<SlotPose> slotPoses_;
};

}  // namespace corvalla::platform::skeleton
