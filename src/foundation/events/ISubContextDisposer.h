#pragma once

namespace corvalla::foundation::events {

// Under this interface a child context offers its own handle to the objects inside it, so one of
// them can end the child (cast to the disposable interface) or tie items to it.
class ISubContextDisposer {
public:
    virtual ~ISubContextDisposer() = default;
};

}  // namespace corvalla::foundation::events
