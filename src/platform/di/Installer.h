#pragma once

#include "platform/di/Context.h"

namespace corvalla::platform::di {

// An object that adds bindings to a context. Installers only register bindings; objects are
// made later (or when a binding's own method asks for them).
//   - Context::Install<T>() makes T through the container, so T may declare Dependencies and
//     receive bound objects; it needs only an InstallBindings(Context&) method, not this base.
//   - Context::Install(installer) runs an installer object made elsewhere (one carrying
//     references to configuration and templates).
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Context& context) = 0;
};

}  // namespace corvalla::platform::di
