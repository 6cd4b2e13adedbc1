/*
 * Ties a factory to its context through a weak pointer: Create locks it through Owner, then has
 * the context build a TConcrete from the call's arguments.
 */
#pragma once

// The member definitions of InterfaceFactory; included by platform/di/Context.h once Context is
// complete. Include the container, not this file.

#include <memory>
#include <string>
#include <utility>

#include "platform/di/Factory.h"

namespace corvalla::platform::di {

// The name is copied because Owner needs it for its error once the context is gone.
template <class TInterface, class TConcrete, class... Args>
InterfaceFactory<TInterface, TConcrete, Args...>::InterfaceFactory(Context& context)
    : context_(context.weak_from_this()), contextName_(context.Name()) {}

template <class TInterface, class TConcrete, class... Args>
std::shared_ptr<TInterface> InterfaceFactory<TInterface, TConcrete, Args...>::Create(Args... args) {
    // The shared_ptr returned by Owner lives until the end of this statement, so the context
    // cannot be destroyed while the product is being made.
    return Owner()->template Instantiate<TConcrete>(std::forward<Args>(args)...);
}

template <class TInterface, class TConcrete, class... Args>
std::shared_ptr<Context> InterfaceFactory<TInterface, TConcrete, Args...>::Owner() const {
    auto context = context_.lock();
    if (!context) {
        throw ResolutionError("The factory of '" + TypeName<TConcrete>() + "': its context '" + contextName_ +
                              "' no longer exists");
    }
    return context;
}

}  // namespace corvalla::platform::di
