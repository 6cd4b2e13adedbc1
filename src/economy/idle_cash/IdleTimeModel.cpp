/*
 * Adds up time away in the savegame record, capped at the maximum, and announces each new total.
 * Both the offline timer and AddSeconds end in Accrue, but only the timer's path checks the
 * enabled flag and the minimum. The total stays in the record until ResetIdleSeconds or switching
 * the feature off sets it to 0.
 */
#include "economy/idle_cash/IdleTimeModel.h"

#include <algorithm>
#include <limits>

#include "platform/rx/Disposable.h"

namespace corvalla::economy::idle_cash {

IdleTimeModel::IdleTimeModel(std::shared_ptr<IIdleTimeData> idleTimeData,
                             std::shared_ptr<IIdleSavegamePersistence> idlePersistence,
                             std::shared_ptr<shell::services::time::IOfflineTimeProvider> offlineTimeProvider)
    : idleTimeData_(std::move(idleTimeData)),
      idlePersistence_(std::move(idlePersistence)),
      offlineTimeProvider_(std::move(offlineTimeProvider)) {
    disposer_->Add(platform::rx::Disposable::Create([this] { triggerIdleCashPanel_.OnCompleted(); }));
    disposer_->Add(offlineTimeProvider_->OfflineSeconds().Subscribe([this](std::int64_t seconds) {
        if (isEnabled_ && idleTimeData_->MinIdleSeconds() < static_cast<double>(seconds)) {
            Accrue(seconds);
        }
    }));
}

IdleTimeModel::~IdleTimeModel() {
    disposer_->Dispose();
}

void IdleTimeModel::SetIsEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    if (!isEnabled) {
        idlePersistence_->SetOfflineSeconds(0);
    }
}

void IdleTimeModel::AddSeconds(std::int64_t seconds) {
    Accrue(seconds);
}

void IdleTimeModel::Accrue(std::int64_t seconds) {
    // The importer keeps the maximum finite and far inside the 64-bit range.
    const auto maximum = static_cast<std::int64_t>(idleTimeData_->MaxIdleSeconds());
    // A stored value outside the range, such as one saved under a higher maximum, is pulled back
    // first.
    const std::int64_t stored = std::clamp<std::int64_t>(idlePersistence_->OfflineSeconds(), 0, maximum);
    // Negative seconds count as 0. With a maximum of 7200 and 7000 stored there is room for 200,
    // so adding 500 gives 7200.
    const std::int64_t added = std::max<std::int64_t>(seconds, 0);
    // Saturating: stored + added without overflowing.
    const std::int64_t total = added > maximum - stored ? maximum : stored + added;
    // Stored before it is published: IdleCashPopUpModel reads the seconds back when the event
    // arrives.
    idlePersistence_->SetOfflineSeconds(total);
    triggerIdleCashPanel_.OnNext(total);
}

}  // namespace corvalla::economy::idle_cash
