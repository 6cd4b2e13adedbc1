#include "foundation/lifetime/AbstractDisposable.h"

namespace corvalla::foundation::lifetime {

AbstractDisposable::AbstractDisposable() : disposer_(std::make_shared<platform::rx::CompositeDisposable>()) {}

AbstractDisposable::~AbstractDisposable() {
    try {
        disposer_->Dispose();
    } catch (...) {
        // Every item was disposed; a destructor has no one to report the error to.
    }
}

void AbstractDisposable::Dispose() {
    OnDispose();
    disposer_->Dispose();
}

}  // namespace corvalla::foundation::lifetime
