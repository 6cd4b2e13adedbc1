#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "foundation/events/IDispatcher.h"
#include "foundation/events/ISubContextFactory.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Context.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/IDisposable.h"

namespace corvalla::foundation::events {

// Makes child contexts under the context it is bound in (BindDisposers binds one per context).
// Creating a child, in order: the child context (named after the installer) with its own disposer
// bag, custom lifecycles and sub-context factory; its handle bound as ISubContextDisposer; the
// arguments; the installer; ticking from the dispatcher's frame streams; its Initialize hooks.
//
// An installer that throws is logged at Error and creation goes on with what it bound before it
// failed, so a broken sub-context is never silent. An Initialize hook that throws ends the child
// again and the error propagates out of Create. Disposing the factory (its context's end) ends
// every child still alive.
class SubContextFactory final : public ISubContextFactory, public platform::rx::IDisposable {
public:
    // Its dispose hook comes from the base class; it is not bound as a disposable, which stays
    // the context's bag.
    using Interfaces = platform::di::Interfaces<ISubContextFactory>;
    using Dependencies = platform::di::Deps<platform::di::Context, platform::di::Lazy<IDispatcher>,
                                            platform::di::Optional<logging::ILogger>>;

    SubContextFactory(platform::di::Context& parent, platform::di::Lazy<IDispatcher> dispatcher,
                      std::shared_ptr<logging::ILogger> logger);
    SubContextFactory(const SubContextFactory&) = delete;
    SubContextFactory& operator=(const SubContextFactory&) = delete;

    void Dispose() override;
    // Children still alive.
    std::size_t Count() const { return subContexts_->size(); }

protected:
    std::shared_ptr<ISubContext> CreateSubContext(const std::string& installerName, const Step& bindArguments,
                                                  const Step& install) override;

private:
    using Groups = std::vector<std::shared_ptr<platform::rx::CompositeDisposable>>;

    std::shared_ptr<platform::rx::CompositeDisposable> Tick(
        const std::shared_ptr<platform::di::Context>& child);

    std::weak_ptr<platform::di::Context> parent_;
    std::string parentName_;
    platform::di::Lazy<IDispatcher> dispatcher_;
    std::shared_ptr<logging::ILogger> logger_;
    std::shared_ptr<Groups> subContexts_ = std::make_shared<Groups>();
};

}  // namespace corvalla::foundation::events
