#pragma once

#include "platform/engine/IClipboard.h"

namespace corvalla::platform::engine {

// A clipboard inside the process: headless runs and tests, until a window backend offers the system's.
class MemoryClipboard final : public IClipboard {
public:
    std::string GetText() const override { return text_; }
    void SetText(std::string text) override { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace corvalla::platform::engine
