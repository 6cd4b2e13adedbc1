#pragma once

#include "platform/di/Context.h"
#include "platform/di/Installer.h"

namespace corvalla::app {

// A code installer T (made through the container, as Context::Install<T> makes it) standing in a
// list of data-asset installers.
template <class T>
class InstallerOf final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override { context.Install<T>(); }
};

// Binds T under its interfaces, one instance: a stand-in in a list of data-asset installers.
template <class T>
class StandInOf final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override {
        context.BindInterfacesTo<T>().AsSingle();
    }
};

}  // namespace corvalla::app
