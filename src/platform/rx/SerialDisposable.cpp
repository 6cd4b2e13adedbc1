/*
 * Swaps the held item out of the slot before disposing it.
 */
#include "platform/rx/SerialDisposable.h"

#include <utility>

namespace corvalla::platform::rx {

void SerialDisposable::Set(DisposablePtr item) {
    if (disposed_) {
        if (item) {
            item->Dispose();
        }
        return;
    }
    // The slot is updated first, so a nested Set or Dispose cannot reach the old item again.
    DisposablePtr previous = std::exchange(current_, std::move(item));
    if (previous) {
        previous->Dispose();
    }
}

void SerialDisposable::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    DisposablePtr previous = std::exchange(current_, nullptr);
    if (previous) {
        previous->Dispose();
    }
}

}  // namespace corvalla::platform::rx
