/*
 * Collects quits from the staff collection into one-second batches and republishes each non-empty
 * batch through a subject. Initialize starts the flow; disposing ends it and completes the
 * subject.
 */
#include "economy/staff/notification/StaffFiredNotificationModel.h"

#include <chrono>

#include "platform/rx/Disposable.h"

namespace corvalla::economy::staff::notification {

StaffFiredNotificationModel::StaffFiredNotificationModel(
    std::shared_ptr<IAreaStaffCollectionProvider> areaStaffCollectionProvider,
    std::shared_ptr<platform::rx::IScheduler> scheduler)
    : areaStaffCollectionProvider_(std::move(areaStaffCollectionProvider)), scheduler_(std::move(scheduler)) {
    // Registered here rather than in Initialize, so subscribers get their completion even if
    // Initialize was not called.
    disposer_->Add(platform::rx::Disposable::Create([this] { onShowFiredNotification_.OnCompleted(); }));
}

StaffFiredNotificationModel::~StaffFiredNotificationModel() {
    disposer_->Dispose();
}

void StaffFiredNotificationModel::Initialize() {
    // Buffer also emits an empty list for a quiet second, which Where drops. Quits of (Dining, 2)
    // and (Kitchen, 1) in the same window go out as one list of two pairs.
    disposer_->Add(
        areaStaffCollectionProvider_->FiredStaffByArea()
            .Buffer(std::chrono::seconds(1), scheduler_)
            .Where([](const std::vector<std::pair<world::AreaType, int>>& quits) { return !quits.empty(); })
            .Subscribe([this](const std::vector<std::pair<world::AreaType, int>>& quits) {
                onShowFiredNotification_.OnNext(quits);
            }));
}

}  // namespace corvalla::economy::staff::notification
