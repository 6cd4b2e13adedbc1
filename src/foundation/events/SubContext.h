#pragma once

#include <memory>

#include "foundation/events/ISubContext.h"
#include "foundation/events/ISubContextDisposer.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/IDisposable.h"

namespace corvalla::foundation::events {

// A child context's handle around its group: disposing the group ends the child (its dispose
// hooks run, it stops ticking) together with everything added here. Dispose is idempotent.
class SubContext final : public ISubContext, public ISubContextDisposer, public platform::rx::IDisposable {
public:
    explicit SubContext(std::shared_ptr<platform::rx::CompositeDisposable> group);

    void Add(platform::rx::DisposablePtr disposable) override;
    void Dispose() override;
    bool IsDisposed() const { return !group_ || group_->IsDisposed(); }

private:
    std::shared_ptr<platform::rx::CompositeDisposable> group_;
};

}  // namespace corvalla::foundation::events
