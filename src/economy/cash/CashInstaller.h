#pragma once

#include "economy/cash/CashModel.h"
#include "platform/di/Context.h"

namespace corvalla::economy::cash {

// Game scene: the cash model under ICashProvider and ICashModifier, one instance.
class CashInstaller {
public:
    void InstallBindings(platform::di::Context& context) { context.BindInterfacesTo<CashModel>().AsSingle(); }
};

}  // namespace corvalla::economy::cash
