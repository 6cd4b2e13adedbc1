#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/skeleton/RegionAttachment.h"

namespace corvalla::platform::skeleton {

// A named set of attachments, keyed by slot index and attachment name. A skin can also hide a slot
// outright (for example the face slots of a figure seen from the back).
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    void SetAttachment(int slot, std::string attachmentName, RegionAttachment attachment);
    void HideSlot(int slot) { hiddenSlots_.insert(slot); }

    // Null when this skin holds no such attachment.
    const RegionAttachment* FindAttachment(int slot, std::string_view attachmentName) const;
    bool HidesSlot(int slot) const { return hiddenSlots_.contains(slot); }
    // Every atlas region this skin's attachments use, sorted, each once.
    std::set<std::string> RegionNames() const;

private:
    using SlotAttachments = std::map<std::string, RegionAttachment, std::less<>>;

    std::string name_;
    std::map<int, SlotAttachments> attachments_;
    std::set<int> hiddenSlots_;
};

}  // namespace corvalla::platform::skeleton
