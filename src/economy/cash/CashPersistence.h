#pragma once

#include <memory>

#include "economy/cash/ICashPersistence.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "shell/savegame/CashSavegame.h"

namespace corvalla::economy::cash {

// Savegame scene: the cash around the loaded savegame's CashSavegame record (an aliasing pointer
// into the savegame). From its start hook on, every value of Cash is written into the record at
// once, so the next save stores it.
class CashPersistence final : public ICashPersistence, public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<ICashPersistence>;
    using Dependencies = platform::di::Deps<shell::savegame::CashSavegame, foundation::lifetime::IDisposer>;
    CashPersistence(std::shared_ptr<shell::savegame::CashSavegame> cashSavegame,
                    std::shared_ptr<foundation::lifetime::IDisposer> disposer);

    void Initialize() override;

    platform::rx::ReactiveProperty<double>& Cash() override { return *cash_; }
    std::shared_ptr<platform::rx::IReadOnlyReactiveProperty<bool>> CanBuy(
        const platform::rx::IReadOnlyReactiveProperty<double>& price) override;

private:
    std::shared_ptr<shell::savegame::CashSavegame> cashSavegame_;
    std::shared_ptr<foundation::lifetime::IDisposer> disposer_;
    std::shared_ptr<platform::rx::ReactiveProperty<double>> cash_;
};

}  // namespace corvalla::economy::cash
