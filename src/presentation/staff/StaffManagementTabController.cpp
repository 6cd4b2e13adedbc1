/*
 * Keeps the staff tab in step with the selected bundle. The constructor subscribes to the
 * selection for the controller's whole life, and each non-null bundle gets a fresh group of
 * subscriptions that redraw the tab, enable the buttons and pass clicks to the bundle's modifier.
 * That group sits in a serial slot, so a new selection ends the former one's subscriptions before
 * its own are made.
 */
#include "presentation/staff/StaffManagementTabController.h"

#include "platform/core/Errors.h"
#include "platform/rx/CompositeDisposable.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::staff {

using shell::services::localization::LocalizationService;

StaffManagementTabController::StaffManagementTabController(
    std::shared_ptr<IStaffManagementTabView> view,
    std::shared_ptr<economy::staff::IStaffManagementSelectionProvider> selection,
    std::shared_ptr<StaffIconsConfig> icons)
    : view_(platform::core::RequireNotNull(std::move(view), "view")),
      selection_(std::move(selection)),
      icons_(std::move(icons)) {
    // The selection's subscriptions live in this slot and not directly in disposer_, so the slot
    // has to be added for them to end with the controller.
    disposer_->Add(selectionGroup_);
    disposer_->Add(selection_->SelectedStaffArea().Subscribe(
        [this](const std::shared_ptr<economy::staff::AreaStaffBundle>& bundle) {
            // A null bundle is ignored: the tab goes on showing the last bundle, and its buttons
            // go on acting on it.
            if (bundle) {
                SetUpSelection(bundle);
            }
        }));
}

StaffManagementTabController::~StaffManagementTabController() {
    // Ends the subscriptions while the members are still alive, since their callbacks capture
    // this.
    disposer_->Dispose();
}

void StaffManagementTabController::SetUpSelection(
    const std::shared_ptr<economy::staff::AreaStaffBundle>& bundle) {
    auto group = std::make_shared<platform::rx::CompositeDisposable>();
    // Disposes the previous group before the new one is filled. If the old click subscriptions
    // stayed, one tap on hire would reach both the former and the current modifier.
    selectionGroup_->Set(group);
    auto provider = bundle->Provider();
    auto modifier = bundle->Modifier();
    // Either source causes a full redraw. AsUnit drops the values because UpdateVisuals reads what
    // it needs from the provider, which the lambda's copy keeps alive.
    group->Add(provider->CanHire()
                   .AsUnit()
                   .Merge(provider->HiredStaff().AsUnit())
                   .Subscribe([this, provider](platform::rx::Unit) { UpdateVisuals(*provider); }));
    auto hire = view_->HireButton();
    group->Add(provider->CanHire().Subscribe([hire](bool canHire) { hire->SetInteractable(canHire); }));
    // Nothing is redrawn here: a hire shows up when HiredStaff or CanHire changes and the merged
    // subscription above fires.
    group->Add(hire->OnButtonClicked().Subscribe([modifier] { modifier->TryHire(); }));
    group->Add(provider->HasMaxStaff().Subscribe([this](bool hasMax) { view_->ShowHasMaxStaff(hasMax); }));
    auto fire = view_->FireButton();
    group->Add(provider->CanFire().Subscribe([fire](bool canFire) { fire->SetInteractable(canFire); }));
    group->Add(fire->OnButtonClicked().Subscribe([modifier] { modifier->TryFire(); }));
}

void StaffManagementTabController::UpdateVisuals(const economy::staff::IAreaStaffProvider& staff) {
    const auto type = staff.StaffType();
    const int hired = staff.HiredStaff().Value();
    view_->SetDailyWageText(LocalizationService::DailySalaryCashAmount(staff.DailyWage()));
    // With a daily wage of 50 and 3 hired the total is 150; with none hired it is 0.
    view_->SetTotalDailyWagesText(
        LocalizationService::TotalDailySalariesCashAmount(staff.DailyWage() * hired));
    view_->SetHireCostText(LocalizationService::CashAmountWithIcon(staff.HiringCost(), false));
    // Throws for a type without an icon setting, so each type that can be selected needs one.
    view_->SetStaffSprite(icons_->GetStaffIcon(type));
    view_->SetStaffTypeText(LocalizationService::StaffName(type));
    view_->SetAttendsToText(LocalizationService::AttendsToCustomers(hired));
    // The text is set for every type and then hidden for cleaners alone.
    view_->ShowAttendsToText(type != economy::staff::StaffType::Cleaner);
    // With a maximum of 5 and 2 hired, positions 0 to 4 are visible, 0 and 1 bright and 2 to 4
    // grey.
    view_->UpdateVisibleStaffSprites(staff.MaxStaff());
    view_->UpdateStaffSprites(hired);
}

}  // namespace corvalla::presentation::staff
