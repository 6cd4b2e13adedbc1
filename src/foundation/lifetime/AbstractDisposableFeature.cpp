#include "foundation/lifetime/AbstractDisposableFeature.h"

#include "platform/core/Errors.h"

namespace corvalla::foundation::lifetime {

AbstractDisposableFeature::AbstractDisposableFeature()
    : disposer_(std::make_shared<platform::rx::CompositeDisposable>()) {}

AbstractDisposableFeature::~AbstractDisposableFeature() {
    try {
        disposer_->Dispose();
    } catch (...) {
        // Every item was disposed; a destructor has no one to report the error to.
    }
}

void AbstractDisposableFeature::Inject(IDisposer& disposer) { disposer.Add(disposer_); }

void AbstractDisposableFeature::Inject(const std::shared_ptr<IDisposer>& disposer) {
    if (!disposer) {
        throw platform::core::ArgumentNullError("disposer");
    }
    Inject(*disposer);
}

}  // namespace corvalla::foundation::lifetime
