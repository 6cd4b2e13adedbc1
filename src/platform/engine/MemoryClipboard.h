#pragma once

#include <string>
#include <utility>

#include "platform/engine/IClipboard.h"

namespace corvalla::platform::engine {

// A clipboard of the process alone, where there is no system one (headless runs, tests).
class MemoryClipboard final : public IClipboard {
public:
    std::string GetText() const override { return text_; }
    void SetText(std::string text) override { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace corvalla::platform::engine
