#pragma once

#include <string>

#include "platform/ui/InvertedMask.h"

namespace corvalla::presentation::ui_kit::views {

// An image drawn, and hit, only outside the hole of its mask: the cut-out overlay that leaves one
// control reachable (the tutorial's pointer).
class InvertedMaskedImage final : public platform::ui::InvertedMask {
public:
    explicit InvertedMaskedImage(std::string name = "InvertedMaskedImage") : InvertedMask(std::move(name)) {}
};

}  // namespace corvalla::presentation::ui_kit::views
