#pragma once

#include <string>

namespace corvalla::platform::engine {

// Hands an address to the desktop (browser, mail client). Reports whether it was handed over,
// not whether anything opened.
class IUrlLauncher {
public:
    virtual ~IUrlLauncher() = default;
    virtual bool Launch(const std::string& url) = 0;
};

}  // namespace corvalla::platform::engine
