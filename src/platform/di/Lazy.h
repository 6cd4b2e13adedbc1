#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/di/Context.h"

namespace corvalla::platform::di {

// A dependency resolved on first use (declare it as di::Lazy<T> in Dependencies). Useful when
// the object is needed only sometimes, or to break a construction cycle between two classes
// (the two then hold each other: one of them drops its reference when it is disposed). Copies
// made before the first use resolve on their own.
template <class T>
class Lazy {
public:
    Lazy() = default;
    explicit Lazy(Context& context, std::string id = {})
        : context_(context.weak_from_this()), contextName_(context.Name()), id_(std::move(id)) {}

    const std::shared_ptr<T>& Get() const {
        if (!value_) {
            auto context = context_.lock();
            if (!context) {
                throw ResolutionError("Lazy<'" + TypeName<T>() + "'>: " +
                                      (contextName_.empty()
                                           ? std::string("it was not made by a container")
                                           : "its context '" + contextName_ + "' no longer exists"));
            }
            value_ = context->Resolve<T>(id_);
        }
        return value_;
    }

    T* operator->() const { return Get().get(); }
    T& operator*() const { return *Get(); }
    bool IsResolved() const { return value_ != nullptr; }

private:
    std::weak_ptr<Context> context_;
    std::string contextName_;
    std::string id_;
    mutable std::shared_ptr<T> value_;
};

}  // namespace corvalla::platform::di
