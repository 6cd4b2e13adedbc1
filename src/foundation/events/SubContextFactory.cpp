/*
 * Builds child contexts and controls how long they live. A child gets a disposable group whose
 * teardown action ends the child, stops its frame subscriptions and takes the group off the list
 * of live children. The returned handle, a failed start and the factory's own disposal all end a
 * child through that group.
 */
#include "foundation/events/SubContextFactory.h"

#include <algorithm>
#include <utility>

#include "foundation/events/SubContext.h"
#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "foundation/logging/EngineLog.h"
#include "foundation/logging/LoggerExtensions.h"
#include "platform/core/Errors.h"
#include "platform/rx/Disposable.h"

namespace corvalla::foundation::events {

namespace di = platform::di;
namespace rx = platform::rx;

namespace {

void LogError(const std::shared_ptr<logging::ILogger>& logger, const std::string& message,
              std::exception_ptr error) {
    if (logger) {
        logging::LoggerExtensions::Error(*logger, message, error);
    } else {
        logging::EngineLog::Sink().Error(message);
    }
}

}  // namespace

// The parent is held weakly and its name copied, so the error for an ended parent can still name
// it.
SubContextFactory::SubContextFactory(di::Context& parent, di::Lazy<IDispatcher> dispatcher,
                                     std::shared_ptr<logging::ILogger> logger)
    : parent_(parent.weak_from_this()),
      parentName_(parent.Name()),
      dispatcher_(std::move(dispatcher)),
      logger_(std::move(logger)) {}

std::shared_ptr<ISubContext> SubContextFactory::CreateSubContext(const std::string& installerName,
                                                                 const Step& bindArguments,
                                                                 const Step& install) {
    auto parent = parent_.lock();
    if (!parent) {
        throw platform::core::InvalidOperationError("Cannot create the sub-context " + installerName +
                                                    ": its parent context '" + parentName_ + "' has ended");
    }
    auto child = parent->CreateChild(installerName);
    lifetime::DisposerExtensionsUtil::BindDisposers(*child, lifetime::DisposerType::SubContext,
                                                    installerName);
    auto group = std::make_shared<rx::CompositeDisposable>();
    auto handle = std::make_shared<SubContext>(group);
    child->Bind<ISubContextDisposer>().FromInstance(std::static_pointer_cast<ISubContextDisposer>(handle));
    // Runs outside the try below: an argument that fails to bind stops the creation, while a
    // failing installer does not.
    bindArguments(*child);
    try {
        install(*child);
    } catch (...) {
        LogError(logger_,
                 "Installing the sub-context " + installerName + " failed; it goes on with what was bound",
                 std::current_exception());
    }

    auto ticking = Tick(child);
    std::weak_ptr<Groups> list = subContexts_;
    std::weak_ptr<rx::CompositeDisposable> self = group;
    // The list and the group are captured weakly: the factory may be gone when the child ends, and
    // a strong reference to the group inside its own action would form a cycle. The child is
    // captured strongly, so it lives as long as the group holds this action.
    group->Add(rx::Disposable::Create([child, ticking, list, self] {
        child->End();  // its dispose hooks and its bag
        ticking->Dispose();
        auto groups = list.lock();
        if (auto mine = self.lock(); groups && mine) {
            std::erase(*groups, mine);
        }
    }));
    // Listed before Start, so a factory disposed from an Initialize hook still reaches this child.
    subContexts_->push_back(group);
    try {
        child->Start();
    } catch (...) {
        handle->Dispose();
        throw;
    }
    return handle;
}

std::shared_ptr<rx::CompositeDisposable> SubContextFactory::Tick(const std::shared_ptr<di::Context>& child) {
    auto ticking = std::make_shared<rx::CompositeDisposable>();
    // Weak, so the frame subscriptions do not prolong the child's life; a frame that arrives after
    // it has gone does nothing.
    std::weak_ptr<di::Context> weak = child;
    auto onError = [logger = logger_, name = child->Name()](std::exception_ptr error) {
        LogError(logger, "A hook of the sub-context " + name + " failed", error);
    };
    ticking->Add(dispatcher_->EveryFrame().Subscribe([weak, onError] {
        if (auto c = weak.lock()) {
            c->Tick(onError);
        }
    }));
    ticking->Add(dispatcher_->EveryLateFrame().Subscribe([weak, onError] {
        if (auto c = weak.lock()) {
            c->LateTick(onError);
        }
    }));
    ticking->Add(dispatcher_->EveryFixedStep().Subscribe([weak, onError] {
        if (auto c = weak.lock()) {
            c->FixedTick(onError);
        }
    }));
    return ticking;
}

void SubContextFactory::Dispose() {
    // Each group's teardown erases that group from the list. Copying and clearing first keeps
    // those erasures away from the sequence being walked: with three children the snapshot holds
    // three, the list none, and the erasures find nothing.
    std::vector<rx::DisposablePtr> snapshot(subContexts_->begin(), subContexts_->end());
    subContexts_->clear();
    rx::DisposeAll(snapshot);
}

}  // namespace corvalla::foundation::events
