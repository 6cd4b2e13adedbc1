#pragma once

// The member definitions of Lazy; included by platform/di/Context.h once Context is complete.
// Include the container, not this file.

#include <memory>
#include <string>
#include <utility>

#include "platform/di/Lazy.h"

namespace corvalla::platform::di {

template <class T>
Lazy<T>::Lazy(Context& context, std::string id)
    : context_(context.weak_from_this()), contextName_(context.Name()), id_(std::move(id)) {}

template <class T>
const std::shared_ptr<T>& Lazy<T>::Get() const {
    if (!value_) {
        auto context = context_.lock();
        if (!context) {
            throw ResolutionError("Lazy<'" + TypeName<T>() + "'>: " +
                                  (contextName_.empty() ? std::string("it was not made by a container")
                                                        : "its context '" + contextName_ + "' no longer exists"));
        }
        value_ = context->Resolve<T>(id_);
    }
    return value_;
}

}  // namespace corvalla::platform::di
