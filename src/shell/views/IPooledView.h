#pragma once

namespace corvalla::shell::views {

// A view that a view pool resets each time it hands it out.
class IPooledView {
public:
    virtual ~IPooledView() = default;
    virtual void ResetView() = 0;
};

}  // namespace corvalla::shell::views
