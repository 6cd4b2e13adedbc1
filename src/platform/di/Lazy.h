#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/di/Dependencies.h"

namespace corvalla::platform::di {

class Context;

// A dependency resolved on first use (declare it as di::Lazy<T> in Dependencies). Useful when
// the object is needed only sometimes, or to break a construction cycle between two classes
// (the two then hold each other: one of them drops its reference when it is disposed). Copies
// made before the first use resolve on their own.
template <class T>
class Lazy {
public:
    Lazy() = default;
    explicit Lazy(Context& context, std::string id = {});

    // Resolves on first use; the definition comes with the container (platform/di/Context.h),
    // which a source that calls it includes.
    const std::shared_ptr<T>& Get() const;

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
