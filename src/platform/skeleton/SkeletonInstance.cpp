/*
 * Poses one figure from shared skeleton data and turns the pose into textured quads. Apply writes
 * setup and animation values into the bone and slot poses, then UpdateWorldTransforms folds the
 * bone poses into world matrices. The drawing side reads those matrices and the slot poses, asks
 * the skins what each slot shows, and emits one quad per visible slot. The pose vectors run
 * parallel to the data's bones and slots, so the same index serves both.
 */
#include "platform/skeleton/SkeletonInstance.h"

#include <array>
#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::platform::skeleton {
namespace {

// Two triangles sharing the diagonal from bottom-left to top-right. The numbers index corners in
// the order of QuadUvs, which a quad's corners must follow too.
constexpr std::array<int, 6> QuadIndices = {0, 1, 2, 2, 3, 0};
// Region uv of the corners bottom-left, bottom-right, top-right, top-left (v grows downwards).
constexpr std::array<core::Vector2, 4> QuadUvs = {core::Vector2{0, 1}, {1, 1}, {1, 0}, {0, 0}};

core::Color Multiply(core::Color x, core::Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

// SkinName returns a reference, so the empty name needs static storage to outlive the call.
const std::string& NoName() {
    static const std::string empty;
    return empty;
}

}  // namespace

SkeletonInstance::SkeletonInstance(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) {
        throw core::ArgumentNullError("data");
    }
    // The vectors get their size before SetToSetupPose, which writes by index and does not grow
    // them.
    bonePoses_.resize(data_->Bones().size());
    boneWorlds_.resize(data_->Bones().size());
    slotPoses_.resize(data_->Slots().size());
    SetToSetupPose();
}

bool SkeletonInstance::SetSkin(std::string_view name) {
    const Skin* skin = data_->FindSkin(name);
    if (skin == nullptr) {
        return false;
    }
    skin_ = skin;
    return true;
}

const std::string& SkeletonInstance::SkinName() const {
    return skin_ != nullptr ? skin_->Name() : NoName();
}

void SkeletonInstance::SetBonesToSetupPose() {
    const auto& bones = data_->Bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        bonePoses_[i] = bones[i].setup;
    }
    UpdateWorldTransforms();
}

void SkeletonInstance::SetSlotsToSetupPose() {
    const auto& slots = data_->Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        slotPoses_[i] = {slots[i].attachment, slots[i].color};
    }
}

void SkeletonInstance::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

bool SkeletonInstance::Play(std::string_view name, bool loop) {
    const Animation* animation = data_->FindAnimation(name);
    if (animation == nullptr) {
        return false;
    }
    track_.Start(animation, loop);
    return true;
}

std::string_view SkeletonInstance::AnimationName() const {
    return track_.Current() != nullptr ? std::string_view(track_.Current()->name) : std::string_view();
}

void SkeletonInstance::Apply() {
    // Bone keys are relative to the setup pose, so without this reset their offsets would pile up
    // from frame to frame. It also restores bones and slots that the animation has no timeline
    // for.
    SetToSetupPose();
    if (const Animation* animation = track_.Current()) {
        animation->Apply(track_.Time(), bonePoses_, slotPoses_);
    }
    // The reset above computed world transforms from the setup pose; the animation has changed the
    // bone poses since.
    UpdateWorldTransforms();
}

void SkeletonInstance::SetScaleX(float scaleX) {
    // A NaN or infinite scale would spread from the root bones to their children's world
    // transforms.
    if (!std::isfinite(scaleX)) {
        throw core::ArgumentOutOfRangeError("scaleX", "The skeleton scale must be finite");
    }
    scaleX_ = scaleX;
    UpdateWorldTransforms();
}

void SkeletonInstance::SetScaleY(float scaleY) {
    if (!std::isfinite(scaleY)) {
        throw core::ArgumentOutOfRangeError("scaleY", "The skeleton scale must be finite");
    }
    scaleY_ = scaleY;
    UpdateWorldTransforms();
}

void SkeletonInstance::UpdateWorldTransforms() {
    const auto& bones = data_->Bones();
    // Stands in as the parent of root bones. With scaleX -1 and scaleY 1, a root at (2, 3) lands
    // at (-2, 3), and its children inherit the mirroring.
    const Affine2 skeletonScale = Affine2::Scale(scaleX_, scaleY_);
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneTransform& pose = bonePoses_[i];
        const Affine2 local = Affine2::FromTransform(pose.x, pose.y, pose.rotation, pose.scaleX, pose.scaleY);
        // Parents come first, so the parent's world transform is already up to date.
        const Affine2& parent =
            bones[i].parent < 0 ? skeletonScale : boneWorlds_[static_cast<size_t>(bones[i].parent)];
        boneWorlds_[i] = parent * local;
    }
}

const RegionAttachment* SkeletonInstance::VisibleAttachment(int slot) const {
    // A negative slot turns into a huge size_t, so at() throws std::out_of_range for it as for an
    // index past the end.
    const std::string_view name = slotPoses_.at(static_cast<size_t>(slot)).attachment;
    if (name.empty()) {
        return nullptr;
    }
    if (skin_ != nullptr) {
        // Hiding ends the lookup, whereas a skin that merely lacks the attachment falls through to
        // the default skin.
        if (skin_->HidesSlot(slot)) {
            return nullptr;
        }
        if (const RegionAttachment* attachment = skin_->FindAttachment(slot, name)) {
            return attachment;
        }
    }
    const Skin* fallback = data_->DefaultSkin();
    return fallback != nullptr && !fallback->HidesSlot(slot) ? fallback->FindAttachment(slot, name) : nullptr;
}

std::optional<SkeletonQuad> SkeletonInstance::SlotQuad(int slot) const {
    const RegionAttachment* attachment = VisibleAttachment(slot);
    if (attachment == nullptr) {
        return std::nullopt;
    }
    // VisibleAttachment has already range-checked the slot, so plain indexing is enough from here
    // on.
    const size_t index = static_cast<size_t>(slot);
    const Affine2& world = boneWorlds_[static_cast<size_t>(data_->Slots()[index].bone)];
    SkeletonQuad quad{slot, attachment->region, attachment->LocalCorners(),
                      Multiply(slotPoses_[index].color, attachment->color)};
    for (auto& corner : quad.corners) {
        corner = world.Apply(corner);
    }
    return quad;
}

std::vector<SkeletonQuad> SkeletonInstance::VisibleQuads() const {
    std::vector<SkeletonQuad> quads;
    for (int slot = 0; slot < static_cast<int>(slotPoses_.size()); ++slot) {
        if (auto quad = SlotQuad(slot)) {
            quads.push_back(*quad);
        }
    }
    return quads;
}

void SkeletonInstance::Draw(ISkeletonDrawTarget& target, core::Vector2 position, core::Vector2 scale) const {
    std::array<SkeletonVertex, 4> vertices;
    for (int slot = 0; slot < static_cast<int>(slotPoses_.size()); ++slot) {
        const auto quad = SlotQuad(slot);
        if (!quad) {
            continue;
        }
        for (size_t i = 0; i < vertices.size(); ++i) {
            const core::Vector2 p = quad->corners[i];
            // With position (100, 200) and scale (50, -50), a world corner (1, 2) becomes (150,
            // 100).
            vertices[i] = {{position.x + p.x * scale.x, position.y + p.y * scale.y}, QuadUvs[i], quad->color};
        }
        target.DrawTriangles(quad->region, vertices, QuadIndices);
    }
}

}  // namespace corvalla::platform::skeleton
