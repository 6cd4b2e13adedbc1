#pragma once

#include "platform/rx/IDisposable.h"

namespace corvalla::platform::rx {

// A slot assigned once. Disposing it disposes the item, or, when it is not assigned yet, the item
// as soon as it arrives. A second assignment throws InvalidOperationError.
class SingleAssignmentDisposable final : public IDisposable {
public:
    SingleAssignmentDisposable() = default;
    SingleAssignmentDisposable(const SingleAssignmentDisposable&) = delete;
    SingleAssignmentDisposable& operator=(const SingleAssignmentDisposable&) = delete;

    void Set(DisposablePtr item);
    void Dispose() override;
    bool IsDisposed() const { return disposed_; }

private:
    DisposablePtr current_;
    bool assigned_ = false;
    bool disposed_ = false;
};

}  // namespace corvalla::platform::rx
