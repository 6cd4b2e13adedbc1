#pragma once

#include <memory>

#include "foundation/lifetime/ICustomLifecycle.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/SerialDisposable.h"

namespace corvalla::foundation::lifetime {

// A group that can be ended and started again, living under a parent bag. Items added go into the
// current group (started by the first Add after construction or a Reset); Reset ends that group.
// Once the parent bag has ended, the lifecycle is closed for good: Add disposes the item at once.
class CustomLifecycle final : public ICustomLifecycle, public IDisposer {
public:
    explicit CustomLifecycle(IDisposer& parent);

    static std::shared_ptr<CustomLifecycle> Create(IDisposer& parent);

    void Add(platform::rx::DisposablePtr disposable) override;
    void Reset() override;

private:
    std::shared_ptr<platform::rx::SerialDisposable> slot_;
    std::shared_ptr<platform::rx::CompositeDisposable> group_;
};

}  // namespace corvalla::foundation::lifetime
