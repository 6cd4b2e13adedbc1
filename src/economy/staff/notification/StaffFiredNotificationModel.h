#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "economy/staff/notification/IStaffFiredNotificationProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/Subject.h"

namespace corvalla::economy::staff::notification {

// Gathers the quits of shift ends over windows of one second into one notice each (quits of one
// clock update always share a notice); a window without quits shows nothing. Quits on a return
// from time away are not reported here.
class StaffFiredNotificationModel final : public foundation::lifetime::AbstractDisposableFeature,
                                          public IStaffFiredNotificationProvider,
                                          public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<IStaffFiredNotificationProvider>;
    using Dependencies = platform::di::Deps<IAreaStaffCollectionProvider, platform::rx::IScheduler>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    StaffFiredNotificationModel(std::shared_ptr<IAreaStaffCollectionProvider> areaStaffCollectionProvider,
                                std::shared_ptr<platform::rx::IScheduler> scheduler);
    ~StaffFiredNotificationModel() override;

    void Initialize() override;

    platform::rx::Observable<std::vector<std::pair<world::AreaType, int>>> OnShowFiredNotification()
        const override {
        return onShowFiredNotification_;
    }

private:
    std::shared_ptr<IAreaStaffCollectionProvider> areaStaffCollectionProvider_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    platform::rx::Subject<std::vector<std::pair<world::AreaType, int>>> onShowFiredNotification_;
};

}  // namespace corvalla::economy::staff::notification
