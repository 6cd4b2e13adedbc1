#pragma once

#include <string>

namespace corvalla::platform::engine {

// The system clipboard's text, used by the debug cheats.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(std::string text) = 0;
};

}  // namespace corvalla::platform::engine
