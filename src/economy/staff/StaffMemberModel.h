/*
 * Stores a staff type and one observable hired flag. The owner switches the flag through
 * SetIsHired, and whoever holds the provider side sees the change through IsHired. The constructor
 * ties the flag to the feature's disposer.
 */
#pragma once

#include "economy/staff/IStaffMemberModifier.h"
#include "economy/staff/IStaffMemberProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Factory.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::staff {

// One hireable position of a staff type; not hired when made.
class StaffMemberModel final : public foundation::lifetime::AbstractDisposableFeature,
                               public IStaffMemberProvider,
                               public IStaffMemberModifier {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<staff::StaffType>>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // isHired_ is a member, so it is already built when this body registers it with the disposer.
    explicit StaffMemberModel(staff::StaffType staffType) : staffType_(staffType) {
        disposer_->Add(isHired_.AsDisposable());
    }

    using Factory = platform::di::Factory<StaffMemberModel, staff::StaffType>;

    staff::StaffType StaffType() const override { return staffType_; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsHired() const override { return isHired_; }
    void SetIsHired(bool isHired) override { isHired_.SetValue(isHired); }

private:
    // No method changes it, so a position keeps its type for life.
    staff::StaffType staffType_;
    platform::rx::ReactiveProperty<bool> isHired_{false};
};

}  // namespace corvalla::economy::staff
