/*
 * Keeps one shared bundle pointer in a reactive property, handed out read-only through the
 * provider interface and replaced through the modifier interface, so the code that picks a staff
 * type and the code that shows it need not know each other.
 */
#pragma once

#include "economy/staff/IStaffManagementSelectionProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::staff {

// The staff tab's selection for the game scene, kept while the panel is closed.
class StaffManagementSelectionModel final : public foundation::lifetime::AbstractDisposableFeature,
                                            public IStaffManagementSelectionProvider,
                                            public IStaffManagementSelectionModifier {
public:
    using Interfaces =
        platform::di::Interfaces<IStaffManagementSelectionProvider, IStaffManagementSelectionModifier>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;

    StaffManagementSelectionModel() { disposer_->Add(selected_.AsDisposable()); }

    const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<AreaStaffBundle>>& SelectedStaffArea()
        const override {
        return selected_;
    }
    void SetSelectedStaffArea(std::shared_ptr<AreaStaffBundle> bundle) override {
        selected_.SetValue(std::move(bundle));
    }

private:
    // Starts as a null pointer, so a subscriber must be ready for null until the first
    // SetSelectedStaffArea call.
    platform::rx::ReactiveProperty<std::shared_ptr<AreaStaffBundle>> selected_{
        std::shared_ptr<AreaStaffBundle>{}};
};

}  // namespace corvalla::economy::staff
