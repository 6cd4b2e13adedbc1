#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/events/ISubContext.h"
#include "platform/di/Context.h"

namespace corvalla::foundation::events {

// Makes child contexts under the context the factory is bound in (see SubContextFactory).
class ISubContextFactory {
public:
    virtual ~ISubContextFactory() = default;

    // A child context with its own bag, its own hooks driven every frame, the arguments bound in
    // it (each under its own type and, when it declares them, its Interfaces), and TInstaller
    // (made through the child, so it may declare Dependencies) installed into it. Its Initialize
    // hooks run before this returns; disposing the handle ends the child.
    template <class TInstaller, class... Args>
    std::shared_ptr<ISubContext> Create(std::shared_ptr<Args>... args) {
        return CreateSubContext(
            platform::di::TypeName<TInstaller>(),
            [args...](platform::di::Context& child) { (BindArgument(child, args), ...); },
            [](platform::di::Context& child) { child.Install<TInstaller>(); });
    }

protected:
    using Step = std::function<void(platform::di::Context& child)>;
    virtual std::shared_ptr<ISubContext> CreateSubContext(const std::string& installerName,
                                                          const Step& bindArguments, const Step& install) = 0;

private:
    template <class T, class... Is>
    static void BindUnder(platform::di::Context& child, const std::shared_ptr<T>& argument,
                          platform::di::Interfaces<Is...>*) {
        child.Bind<T, Is...>().FromInstance(argument);
    }

    template <class T>
    static void BindArgument(platform::di::Context& child, const std::shared_ptr<T>& argument) {
        if constexpr (requires { typename T::Interfaces; }) {
            BindUnder(child, argument, static_cast<typename T::Interfaces*>(nullptr));
        } else {
            child.BindInstance(argument);
        }
    }
};

}  // namespace corvalla::foundation::events
