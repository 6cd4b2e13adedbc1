#pragma once

#include <memory>

#include "foundation/lifetime/IDisposer.h"
#include "platform/rx/CompositeDisposable.h"

namespace corvalla::foundation::lifetime {

// Base of models, controllers, persistence objects and behaviour nodes. The subclass adds its
// subscriptions to disposer_; the container calls Inject with the context's bag, which then ends
// them together with the context. A feature destroyed while its bag is still open ends its own
// group, so no callback can reach the destroyed object. (The base ends it after the subclass's
// members are gone; a subclass whose members' destructors could trigger its own callbacks calls
// disposer_->Dispose() in its destructor.)
class AbstractDisposableFeature {
public:
    AbstractDisposableFeature(const AbstractDisposableFeature&) = delete;
    AbstractDisposableFeature& operator=(const AbstractDisposableFeature&) = delete;
    virtual ~AbstractDisposableFeature();

    // Joins this feature's group to the bag.
    void Inject(IDisposer& disposer);
    void Inject(const std::shared_ptr<IDisposer>& disposer);

protected:
    AbstractDisposableFeature();

    std::shared_ptr<platform::rx::CompositeDisposable> disposer_;
};

}  // namespace corvalla::foundation::lifetime
