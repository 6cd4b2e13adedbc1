/*
 * Stores a skin's attachments in a map per slot and looks them up by slot and name.
 */
#include "platform/skeleton/Skin.h"

namespace corvalla::platform::skeleton {

void Skin::SetAttachment(int slot, std::string attachmentName, RegionAttachment attachment) {
    // The slot's map is created on first use; a second attachment of the same name replaces the
    // first.
    attachments_[slot].insert_or_assign(std::move(attachmentName), std::move(attachment));
}

const RegionAttachment* Skin::FindAttachment(int slot, std::string_view attachmentName) const {
    const auto slotIt = attachments_.find(slot);
    if (slotIt == attachments_.end()) {
        return nullptr;
    }
    const auto it = slotIt->second.find(attachmentName);
    // Points into the skin's own map, so it must not outlive the skin.
    return it == slotIt->second.end() ? nullptr : &it->second;
}

std::set<std::string> Skin::RegionNames() const {
    std::set<std::string> regions;
    for (const auto& [slot, named] : attachments_) {
        for (const auto& [name, attachment] : named) {
            regions.insert(attachment.region);
        }
    }
    return regions;
}

}  // namespace corvalla::platform::skeleton
