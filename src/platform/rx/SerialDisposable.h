#pragma once

#include "platform/rx/IDisposable.h"

namespace corvalla::platform::rx {

// A slot for at most one disposable. Assigning disposes the previous item; once the slot itself
// is disposed, anything assigned later is disposed at once. Assigning null clears the slot.
class SerialDisposable final : public IDisposable {
public:
    SerialDisposable() = default;
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;

    const DisposablePtr& Get() const { return current_; }
    void Set(DisposablePtr item);
    // Disposes the current item and leaves the slot empty (and open).
    void Clear() { Set(nullptr); }

    void Dispose() override;
    bool IsDisposed() const { return disposed_; }

private:
    DisposablePtr current_;
    bool disposed_ = false;
};

}  // namespace corvalla::platform::rx
