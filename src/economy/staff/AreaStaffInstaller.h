#pragma once

#include "economy/staff/AreaStaffCollectionModel.h"
#include "economy/staff/AreaStaffModel.h"
#include "economy/staff/StaffMemberModel.h"
#include "platform/di/Context.h"

namespace corvalla::economy::staff {

// Game scene: the staff models' factories and the staff collection (made at start). (The staff
// tab and the staff-quit notice join them with their views.)
class AreaStaffInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindFactory<StaffMemberModel::Factory>();
        context.BindFactory<AreaStaffModel::Factory>();
        context.BindInterfacesTo<AreaStaffCollectionModel>().AsSingle().NonLazy();
    }
};

}  // namespace corvalla::economy::staff
