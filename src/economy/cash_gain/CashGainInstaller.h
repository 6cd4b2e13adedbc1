#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "economy/cash_gain/CashGainModifier.h"
#include "economy/cash_gain/FloatingCashItemController.h"
#include "economy/cash_gain/FloatingCashItemModel.h"
#include "economy/cash_gain/FloatingCashPoolModel.h"
#include "economy/cash_gain/HeadlessFloatingCashItemView.h"
#include "platform/di/Context.h"
#include "platform/di/Installer.h"

namespace corvalla::economy::cash_gain {

// Game scene: the cash gateway of the world's incomes and its pool of floating texts. Each
// text's controller gets a new view of its own, made by the view maker the scene brings (the
// drawn text); without one the texts keep their state and draw nothing.
class CashGainInstaller final : public platform::di::IInstaller {
public:
    using MakeView = std::function<std::shared_ptr<IFloatingCashItemView>(platform::di::Context&)>;

    explicit CashGainInstaller(MakeView makeView = nullptr) : makeView_(std::move(makeView)) {}

    void InstallBindings(platform::di::Context& context) override {
        if (makeView_) {
            context.Bind<IFloatingCashItemView>().FromMethod(makeView_).AsTransient();
        } else {
            context.Bind<IFloatingCashItemView>().To<HeadlessFloatingCashItemView>().AsTransient();
        }
        context.BindFactory<FloatingCashItemModel::Factory>();
        context.BindFactory<FloatingCashItemController::Factory>();
        context.BindInterfacesTo<CashGainModifier>().AsSingle();
        context.BindInterfacesTo<FloatingCashPoolModel>().AsSingle();
    }

private:
    MakeView makeView_;
};

}  // namespace corvalla::economy::cash_gain
