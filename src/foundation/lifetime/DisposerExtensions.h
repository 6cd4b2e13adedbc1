/*
 * Registers a disposable with a bag or a plain group and hands it back in its own static type. The
 * shared-pointer overload checks for null, then leaves the work to one of the two reference
 * overloads.
 */
#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "foundation/lifetime/IDisposer.h"
#include "platform/core/Errors.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/IDisposable.h"

namespace corvalla::foundation::lifetime {

struct DisposerExtensions {
    // Adds the disposable to the bag and returns it, so creating, subscribing and registering
    // fit in one expression:
    //   auto sub = DisposerExtensions::AddTo(cash.Subscribe(...), disposer_);
    template <std::derived_from<platform::rx::IDisposable> T>
    static std::shared_ptr<T> AddTo(std::shared_ptr<T> disposable, IDisposer& disposer) {
        // Copied because it is returned next; if the bag has already ended, the caller gets back a
        // disposed item.
        disposer.Add(disposable);
        return disposable;
    }
    template <std::derived_from<platform::rx::IDisposable> T>
    static std::shared_ptr<T> AddTo(std::shared_ptr<T> disposable, platform::rx::CompositeDisposable& group) {
        group.Add(disposable);
        return disposable;
    }
    // Bag is deduced from the pointer, so a shared_ptr to a Disposer or a CustomLifecycle matches
    // as it is.
    template <std::derived_from<platform::rx::IDisposable> T, class Bag>
        requires std::derived_from<Bag, IDisposer> || std::same_as<Bag, platform::rx::CompositeDisposable>
    static std::shared_ptr<T> AddTo(std::shared_ptr<T> disposable, const std::shared_ptr<Bag>& bag) {
        if (!bag) {
            throw platform::core::ArgumentNullError("disposer");
        }
        return AddTo(std::move(disposable), *bag);
    }
};

}  // namespace corvalla::foundation::lifetime
