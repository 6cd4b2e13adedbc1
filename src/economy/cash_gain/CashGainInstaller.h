#pragma once

#include "economy/cash_gain/CashGainModifier.h"
#include "economy/cash_gain/FloatingCashItemController.h"
#include "economy/cash_gain/FloatingCashItemModel.h"
#include "economy/cash_gain/FloatingCashPoolModel.h"
#include "economy/cash_gain/HeadlessFloatingCashItemView.h"
#include "platform/di/Context.h"

namespace corvalla::economy::cash_gain {

// Game scene: the cash gateway of the world's incomes and its pool of floating texts. Each
// text's controller gets a new view of its own; they draw nothing until the world view brings
// the drawn one.
class CashGainInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.Bind<IFloatingCashItemView>().To<HeadlessFloatingCashItemView>().AsTransient();
        context.BindFactory<FloatingCashItemModel::Factory>();
        context.BindFactory<FloatingCashItemController::Factory>();
        context.BindInterfacesTo<CashGainModifier>().AsSingle();
        context.BindInterfacesTo<FloatingCashPoolModel>().AsSingle();
    }
};

}  // namespace corvalla::economy::cash_gain
