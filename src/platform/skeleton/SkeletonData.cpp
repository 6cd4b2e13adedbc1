/*
 * Builds up and looks up the parts of a skeleton, checking each part as it is added. Bones have to
 * be added before the slots and animations that refer to them, and slots before the animations
 * that key them, because indices are checked against what is already stored. Later code such as
 * Animation::Apply and SampleKeys relies on these checks and does not repeat them.
 */
#include "platform/skeleton/SkeletonData.h"

#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::platform::skeleton {
namespace {

using core::InvalidOperationError;

// A linear scan that gives the first match, or -1; the Add methods use that -1 to tell that a name
// is free.
template <typename Item>
int IndexByName(const std::vector<Item>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

template <typename Value>
void CheckKeys(const std::vector<Keyframe<Value>>& keys, float duration, const std::string& animation) {
    for (size_t i = 0; i < keys.size(); ++i) {
        const float time = keys[i].time;
        // Times must strictly increase, because SampleKeys divides by the gap between neighbouring
        // keys. Times 0, 0.5, 0.5 are rejected, while a key exactly at the duration is accepted.
        const bool ordered = i == 0 || time > keys[i - 1].time;
        if (!std::isfinite(time) || time < 0.0f || time > duration || !ordered) {
            throw InvalidOperationError("Animation '" + animation +
                                        "': keys out of order or outside its duration");
        }
    }
}

// The names come out in the map's sorted order, not in the order they were added.
template <typename Map>
std::vector<std::string> Names(const Map& map) {
    std::vector<std::string> names;
    for (const auto& [name, item] : map) {
        names.push_back(name);
    }
    return names;
}

}  // namespace

int SkeletonData::AddBone(BoneData bone) {
    if (bone.name.empty() || FindBone(bone.name) >= 0) {
        throw InvalidOperationError("Bone name '" + bone.name + "' is empty or already used");
    }
    // The bone will get index bones_.size(), so a smaller parent index is one already stored. With
    // two bones present, -1, 0 and 1 are accepted, and 2, the new bone itself, is refused. This
    // keeps parents first and rules out cycles.
    if (bone.parent < -1 || bone.parent >= static_cast<int>(bones_.size())) {
        throw InvalidOperationError("Bone '" + bone.name + "' needs a parent added before it");
    }
    bones_.push_back(std::move(bone));
    return static_cast<int>(bones_.size()) - 1;
}

int SkeletonData::AddSlot(SlotData slot) {
    if (slot.name.empty() || FindSlot(slot.name) >= 0) {
        throw InvalidOperationError("Slot name '" + slot.name + "' is empty or already used");
    }
    if (slot.bone < 0 || slot.bone >= static_cast<int>(bones_.size())) {
        throw InvalidOperationError("Slot '" + slot.name + "' names no bone");
    }
    slots_.push_back(std::move(slot));
    return static_cast<int>(slots_.size()) - 1;
}

void SkeletonData::AddSkin(Skin skin) {
    std::string name = skin.Name();
    // try_emplace leaves the skin unmoved when the name is taken, so the message below can still
    // read its name.
    if (name.empty() || !skins_.try_emplace(std::move(name), std::move(skin)).second) {
        throw InvalidOperationError("Skin name '" + skin.Name() + "' is empty or already used");
    }
}

void SkeletonData::AddAnimation(Animation animation) {
    CheckAnimation(animation);
    // The key is copied out first, since the animation that holds the name is moved in the same
    // call.
    std::string name = animation.name;
    animations_.insert_or_assign(std::move(name), std::move(animation));
}

// Runs before anything is stored, so an animation that fails leaves the data unchanged. A duration
// of 0 is valid and then allows keys at time 0 only.
void SkeletonData::CheckAnimation(const Animation& animation) const {
    if (animation.name.empty() || animations_.contains(animation.name)) {
        throw InvalidOperationError("Animation name '" + animation.name + "' is empty or already used");
    }
    if (!std::isfinite(animation.duration) || animation.duration < 0.0f) {
        throw InvalidOperationError("Animation '" + animation.name + "' has an invalid duration");
    }
    for (const auto& timeline : animation.bones) {
        if (timeline.bone < 0 || timeline.bone >= static_cast<int>(bones_.size())) {
            throw InvalidOperationError("Animation '" + animation.name + "' names no bone");
        }
        CheckKeys(timeline.rotate, animation.duration, animation.name);
        CheckKeys(timeline.translate, animation.duration, animation.name);
        CheckKeys(timeline.scale, animation.duration, animation.name);
    }
    for (const auto& timeline : animation.slots) {
        if (timeline.slot < 0 || timeline.slot >= static_cast<int>(slots_.size())) {
            throw InvalidOperationError("Animation '" + animation.name + "' names no slot");
        }
        CheckKeys(timeline.attachment, animation.duration, animation.name);
        CheckKeys(timeline.color, animation.duration, animation.name);
    }
}

int SkeletonData::FindBone(std::string_view name) const {
    return IndexByName(bones_, name);
}

int SkeletonData::FindSlot(std::string_view name) const {
    return IndexByName(slots_, name);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    const auto it = skins_.find(name);
    // The pointer refers into a map node, so adding more skins does not invalidate it; it lasts as
    // long as this object keeps the skin.
    return it == skins_.end() ? nullptr : &it->second;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto it = animations_.find(name);
    // Repeated lookups of a name give the same address, which AnimationTrack::Start compares to
    // recognise the animation already playing.
    return it == animations_.end() ? nullptr : &it->second;
}

std::vector<std::string> SkeletonData::SkinNames() const {
    return Names(skins_);
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    return Names(animations_);
}

std::set<std::string> SkeletonData::RegionNames() const {
    std::set<std::string> regions;
    for (const auto& [name, skin] : skins_) {
        // A region used by several skins ends up in the result once.
        regions.merge(skin.RegionNames());
    }
    return regions;
}

}  // namespace corvalla::platform::skeleton
