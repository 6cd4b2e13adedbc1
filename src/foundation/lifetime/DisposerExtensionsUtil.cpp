/*
 * Wraps a plain action as a disposable and adds it to the bag, returning the bag so calls can
 * chain.
 */
#include "foundation/lifetime/DisposerExtensionsUtil.h"

#include <utility>

#include "platform/rx/Disposable.h"

namespace corvalla::foundation::lifetime {

IDisposer& DisposerExtensionsUtil::OnDisposal(IDisposer& disposer, std::function<void()> action) {
    disposer.Add(platform::rx::Disposable::Create(std::move(action)));
    return disposer;
}

}  // namespace corvalla::foundation::lifetime
