#pragma once

#include "economy/staff/AreaStaffCollectionModel.h"
#include "economy/staff/AreaStaffModel.h"
#include "economy/staff/StaffMemberModel.h"
#include "economy/staff/notification/StaffFiredNotificationController.h"
#include "economy/staff/notification/StaffFiredNotificationModel.h"
#include "platform/di/Context.h"

namespace corvalla::economy::staff {

// Game scene: the staff models' factories, the staff collection (made at start), the staff-quit
// notices and the factory the HUD makes their controller with. (The staff tab joins them with its
// view.)
class AreaStaffInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindFactory<StaffMemberModel::Factory>();
        context.BindFactory<AreaStaffModel::Factory>();
        context.BindInterfacesTo<AreaStaffCollectionModel>().AsSingle().NonLazy();
        context.BindInterfacesTo<notification::StaffFiredNotificationModel>().AsSingle();
        context.BindFactory<notification::StaffFiredNotificationController::Factory>();
    }
};

}  // namespace corvalla::economy::staff
