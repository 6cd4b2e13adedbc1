#pragma once

#include "economy/boost/BoostableValue.h"
#include "economy/boost/IncomeBoostCollectionModel.h"
#include "economy/boost/IncomeBoostFactorModel.h"
#include "platform/di/Context.h"

namespace corvalla::economy::boost {

// Game scene: the boost collection (made at start), the global factor and the factory of the
// rooms' and tables' incomes.
class IncomeBoostInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<IncomeBoostCollectionModel>().AsSingle().NonLazy();
        context.BindInterfacesTo<IncomeBoostFactorModel>().AsSingle();
        context.BindFactory<BoostableValue::Factory>();
    }
};

}  // namespace corvalla::economy::boost
