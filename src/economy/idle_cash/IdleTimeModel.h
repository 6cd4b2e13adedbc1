#pragma once

#include <cstdint>
#include <memory>

#include "economy/idle_cash/ICheatIdleOfflineSeconds.h"
#include "economy/idle_cash/IIdleSavegamePersistence.h"
#include "economy/idle_cash/IIdleTimeData.h"
#include "economy/idle_cash/IIdleTimeModifier.h"
#include "economy/idle_cash/IIdleTimeProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/Subject.h"
#include "shell/services/time/IOfflineTimeProvider.h"

namespace corvalla::economy::idle_cash {

// Turns each time away that the offline timer publishes into stored idle seconds: a value
// strictly above MinIdleSeconds, while accrual is on, is added to the stored seconds, saturating
// at MaxIdleSeconds (truncated), written to the record and published on TriggerIdleCashPanel.
class IdleTimeModel final : public foundation::lifetime::AbstractDisposableFeature,
                            public IIdleTimeProvider,
                            public IIdleTimeModifier,
                            public ICheatIdleOfflineSeconds {
public:
    using Interfaces =
        platform::di::Interfaces<IIdleTimeProvider, IIdleTimeModifier,
                                 foundation::extensions::ITogglableFeature, ICheatIdleOfflineSeconds>;
    using Dependencies = platform::di::Deps<IIdleTimeData, IIdleSavegamePersistence,
                                            shell::services::time::IOfflineTimeProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    IdleTimeModel(std::shared_ptr<IIdleTimeData> idleTimeData,
                  std::shared_ptr<IIdleSavegamePersistence> idlePersistence,
                  std::shared_ptr<shell::services::time::IOfflineTimeProvider> offlineTimeProvider);
    ~IdleTimeModel() override;

    double MinIdleSeconds() const override { return idleTimeData_->MinIdleSeconds(); }
    double MaxIdleSeconds() const override { return idleTimeData_->MaxIdleSeconds(); }
    platform::rx::Observable<std::int64_t> TriggerIdleCashPanel() const override {
        return triggerIdleCashPanel_;
    }
    std::int64_t OfflineSeconds() const override { return idlePersistence_->OfflineSeconds(); }
    void ResetIdleSeconds() override { idlePersistence_->SetOfflineSeconds(0); }

    // Off clears the stored seconds; on writes them back unchanged.
    void SetIsEnabled(bool isEnabled) override;
    void AddSeconds(std::int64_t seconds) override;

private:
    void Accrue(std::int64_t seconds);

    std::shared_ptr<IIdleTimeData> idleTimeData_;
    std::shared_ptr<IIdleSavegamePersistence> idlePersistence_;
    std::shared_ptr<shell::services::time::IOfflineTimeProvider> offlineTimeProvider_;
    platform::rx::Subject<std::int64_t> triggerIdleCashPanel_;
    bool isEnabled_ = true;
};

}  // namespace corvalla::economy::idle_cash
