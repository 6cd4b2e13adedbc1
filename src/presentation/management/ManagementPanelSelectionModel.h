/*
 * Keeps the selection in one reactive property and serves it through two interfaces, one for
 * reading and one for writing. Both sides see the same value only as long as they are given the
 * same instance.
 */
#pragma once

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"
#include "presentation/management/IManagementPanelSelectionModifier.h"
#include "presentation/management/IManagementPanelSelectionProvider.h"

namespace corvalla::presentation::management {

// The build panel's selected category; Build until something selects another (nothing does).
class ManagementPanelSelectionModel final : public foundation::lifetime::AbstractDisposableFeature,
                                            public IManagementPanelSelectionProvider,
                                            public IManagementPanelSelectionModifier {
public:
    using Interfaces = platform::di::Interfaces<IManagementPanelSelectionProvider, IManagementPanelSelectionModifier>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;

    // Fields are initialised before this body runs, so the property already holds Build when it is
    // handed to the disposer.
    ManagementPanelSelectionModel() { disposer_->Add(selectedCategory_.AsDisposable()); }

    // The reference points into this object and is valid only while the model lives.
    const platform::rx::IReadOnlyReactiveProperty<ManagementCategoryType>& SelectedCategory() const override {
        return selectedCategory_;
    }
    void SetSelectedCategory(ManagementCategoryType type) override { selectedCategory_.SetValue(type); }

private:
    platform::rx::ReactiveProperty<ManagementCategoryType> selectedCategory_{ManagementCategoryType::Build};
};

}  // namespace corvalla::presentation::management
