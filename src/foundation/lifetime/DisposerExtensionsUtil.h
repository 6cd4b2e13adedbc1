#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/lifetime/DisposerType.h"
#include "foundation/lifetime/IDisposer.h"

namespace corvalla::platform::di {
class Context;
}
namespace corvalla::platform::engine {
class SceneObject;
}

namespace corvalla::foundation::lifetime {

struct DisposerExtensionsUtil {
    // Runs the action when the bag ends (at once if it already has); returns the same bag.
    static IDisposer& OnDisposal(IDisposer& disposer, std::function<void()> action);

    // Destroys the scene object when the bag ends; returns the object.
    static std::shared_ptr<platform::engine::SceneObject> AddTo(std::shared_ptr<platform::engine::SceneObject> object,
                                                                IDisposer& disposer);

    // Binds a context's lifetimes, in this order: its Disposer (single, as IDisposer, as the
    // disposable interface and as itself, so it ends with the context), a fresh CustomLifecycle
    // under that bag for every request of ICustomLifecycle (transient), and the context's
    // sub-context factory (single, as ISubContextFactory; it ends its children with the context).
    static void BindDisposers(platform::di::Context& container, DisposerType type, std::string optionalIdentifier);
};

}  // namespace corvalla::foundation::lifetime
