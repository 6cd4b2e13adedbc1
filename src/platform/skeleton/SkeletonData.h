#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/Animation.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/Skin.h"
#include "platform/skeleton/SlotData.h"

namespace corvalla::platform::skeleton {

// The immutable description of one skeleton: bones (parents first), slots (in draw order), skins
// and animations by name. Usually made by SkeletonLoader and shared by every instance.
//
// The Add methods keep the data consistent (unique names, parents before children, indices in
// range, keys in time order) and throw core::InvalidOperationError otherwise.
class SkeletonData {
public:
    // Attachments of this skin serve every skin that does not define the slot's attachment itself.
    static constexpr std::string_view DefaultSkinName = "default";

    int AddBone(BoneData bone);
    int AddSlot(SlotData slot);
    void AddSkin(Skin skin);
    void AddAnimation(Animation animation);

    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<SlotData>& Slots() const { return slots_; }

    int FindBone(std::string_view name) const;  // -1 when unknown
    int FindSlot(std::string_view name) const;  // -1 when unknown
    const Skin* FindSkin(std::string_view name) const;
    const Skin* DefaultSkin() const { return FindSkin(DefaultSkinName); }
    const Animation* FindAnimation(std::string_view name) const;

    std::vector<std::string> SkinNames() const;
    std::vector<std::string> AnimationNames() const;
    // Every atlas region any skin uses: what the art has to provide.
    std::set<std::string> RegionNames() const;

private:
    void CheckAnimation(const Animation& animation) const;

    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::map<std::string, Skin, std::less<>> skins_;
    std::map<std::string, Animation, std::less<>> animations_;
};

}  // namespace corvalla::platform::skeleton
