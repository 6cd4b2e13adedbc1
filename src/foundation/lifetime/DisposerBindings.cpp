// DisposerExtensionsUtil's bindings into a context and its tie to scene objects.

#include <utility>

#include "foundation/events/SubContextFactory.h"
#include "foundation/lifetime/CustomLifecycle.h"
#include "foundation/lifetime/Disposer.h"
#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "foundation/logging/ILogger.h"
#include "platform/core/Errors.h"
#include "platform/di/Context.h"
#include "platform/engine/SceneObject.h"
#include "platform/rx/Disposable.h"

namespace corvalla::foundation::lifetime {

namespace di = platform::di;
namespace rx = platform::rx;

std::shared_ptr<platform::engine::SceneObject> DisposerExtensionsUtil::AddTo(
    std::shared_ptr<platform::engine::SceneObject> object, IDisposer& disposer) {
    // Checked before anything is added, so a failed call leaves the bag unchanged.
    if (!object) {
        throw platform::core::ArgumentNullError("object");
    }
    // The action holds the object weakly, so the bag doesn't keep it alive. If the object is
    // already gone when the bag ends, the action does nothing.
    std::weak_ptr<platform::engine::SceneObject> weak = object;
    disposer.Add(rx::Disposable::Create([weak] {
        if (auto target = weak.lock()) {
            target->Destroy();
        }
    }));
    return object;
}

void DisposerExtensionsUtil::BindDisposers(di::Context& container, DisposerType type,
                                           std::string optionalIdentifier) {
    // The three contracts share one instance. The lambda owns its copy of the identifier because
    // it can run after this function has returned.
    container.Bind<IDisposer, rx::IDisposable, Disposer>()
        .FromMethod([type, id = std::move(optionalIdentifier)](di::Context& context) {
            return std::make_shared<Disposer>(context.TryResolve<logging::ILogger>(), type, id);
        })
        .AsSingle();
    // Each request adds a separate lifecycle to the context's bag, so one holder's Reset doesn't
    // end what another has added.
    container.Bind<ICustomLifecycle>()
        .FromMethod(
            [](di::Context& context) { return CustomLifecycle::Create(*context.Resolve<IDisposer>()); })
        .AsTransient();
    container.BindInterfacesTo<events::SubContextFactory>().AsSingle();
}

}  // namespace corvalla::foundation::lifetime
