/*
 * Runs the management panel of a world area: its name, effects and shift hours, and the two tabs
 * for upgrades and staff. The area is read from the shared panel provider, so one panel serves
 * whichever area is set there. InitializeView creates the tab controllers and makes the
 * subscriptions, while OnOpen and OnClose handle what has to happen each time the panel is shown
 * or left. EffectTexts and ShiftText format from their arguments alone, and the two refresh
 * methods at the end feed them the current values.
 */
#include "presentation/area_management/AreaManagementPanelController.h"

#include <cmath>

#include "economy/staff/AreaTypeExtensions.h"
#include "platform/core/Errors.h"
#include "platform/di/Context.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::area_management {

using shell::services::localization::LocalizationService;
using world::AreaInformationType;

AreaManagementPanelController::AreaManagementPanelController(
    platform::di::Lazy<IAreaManagementPanelView> view,
    std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
    std::shared_ptr<panels::IOpenPanelService> openPanelService,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer,
    std::shared_ptr<components::AreaUpgradesTabController::Factory> upgradesTabFactory,
    std::shared_ptr<staff::StaffManagementTabController::Factory> staffTabFactory,
    std::shared_ptr<world::area_management::IAreaManagementPanelProvider> panelProvider,
    std::shared_ptr<world::area_management::IAreaManagementPanelModifier> panelModifier,
    std::shared_ptr<economy::game_time::IGameTimeProvider> gameTime,
    std::shared_ptr<economy::components::IAreaUpgradeTabProvider> upgradeTab,
    std::shared_ptr<camera::IGameCameraModifier> camera)
    : PanelController(std::move(view), std::move(panelOpenStrategy), std::move(openPanelService),
                      std::move(disposer)),
      upgradesTabFactory_(std::move(upgradesTabFactory)),
      staffTabFactory_(std::move(staffTabFactory)),
      panelProvider_(std::move(panelProvider)),
      panelModifier_(std::move(panelModifier)),
      gameTime_(std::move(gameTime)),
      upgradeTab_(std::move(upgradeTab)),
      camera_(std::move(camera)) {}

// Gives one text per effect, in the dictionary's own order; no effects give an empty list.
std::vector<std::string> AreaManagementPanelController::EffectTexts(
    world::AreaType areaType,
    const platform::rx::IReadOnlyReactiveDictionary<world::AreaInformationType, double>& effects) {
    std::vector<std::string> texts;
    for (const auto& [type, value] : effects) {
        switch (type) {
            case AreaInformationType::Cash:
                texts.push_back(LocalizationService::CashAmountWithIcon(value, true));
                break;
            case AreaInformationType::Time:
                texts.push_back(LocalizationService::TimeInSecondsWithIcon(value));
                break;
            case AreaInformationType::Power: {
                // Cut towards zero and not rounded, so 12.9 shows as 12.
                const int power = static_cast<int>(std::trunc(value));
                // The Power area gets the wording with a plus; other areas get the plain one for
                // the same number.
                texts.push_back(areaType == world::AreaType::Power
                                    ? LocalizationService::PlusPowerWithIcon(power)
                                    : LocalizationService::PowerWithIcon(power));
                break;
            }
            case AreaInformationType::Customers:
                texts.push_back(LocalizationService::CustomersWithIcon(static_cast<int>(std::trunc(value))));
                break;
            case AreaInformationType::Tables:
                texts.push_back(LocalizationService::TablesPerDay(value));
                break;
            // A new information type needs its own case here. Without one, the first area that has
            // such an effect throws, and none of its texts reach the view.
            default:
                throw platform::core::ArgumentOutOfRangeError("informationType");
        }
    }
    return texts;
}

std::string AreaManagementPanelController::ShiftText(double minuteOfDay,
                                                     const foundation::extensions::Range<float>& window) {
    // Both ends count as open. With a window of 540 to 1080, minute 539 gives "opens at" 9:00,
    // minutes 540 and 1080 give "closes at" 18:00, and 1081 shows the opening time again. The
    // window is taken to have From no later than To.
    if (minuteOfDay < window.From() || minuteOfDay > window.To()) {
        return LocalizationService::OpensAtTime(platform::time::TimeSpan::FromMinutes(window.From()));
    }
    return LocalizationService::ClosesAtTime(platform::time::TimeSpan::FromMinutes(window.To()));
}

void AreaManagementPanelController::InitializeView() {
    const auto& view = View();
    // Handlers below capture this reference, so the information view must live as long as their
    // subscriptions.
    auto& info = view->Information();
    Disposer().Add(panelProvider_->AreaType().Subscribe([this, &info](world::AreaType area) {
        View()->SetHasStaff(economy::staff::AreaTypeExtensions::HasStaff(area));
        info.SetAreaNameText(LocalizationService::AreaName(area));
    }));
    Disposer().Add(panelProvider_->OnAreaEffectsChanged().Subscribe(
        [this](platform::rx::Unit) { RebuildEffectTexts(); }));
    // The change signal carries no value to start from, so the texts are built once by hand for
    // the current area.
    RebuildEffectTexts();
    Disposer().Add(view->StaffTabButton()->OnButtonClicked().Subscribe(
        [this] { View()->SetSelectedTabActive(AreaManagementPanelTab::Staff); }));
    Disposer().Add(view->UpgradesTabButton()->OnButtonClicked().Subscribe(
        [this] { View()->SetSelectedTabActive(AreaManagementPanelTab::Upgrades); }));
    view->SetSelectedTabActive(AreaManagementPanelTab::Upgrades);
    // Both tab controllers are kept in members, so they outlive this method.
    upgradesTab_ = upgradesTabFactory_->Create(view->UpgradesTab());
    staffTab_ = staffTabFactory_->Create(view->StaffTab());
    // Each change of the game time recomputes the text, which is how it flips between opening and
    // closing at the window's edges.
    Disposer().Add(gameTime_->GameTime().Subscribe([this](platform::time::TimeSpan) { UpdateShiftText(); }));
    // UpdateShiftText does nothing while the area has no staff, so the text has to be refreshed
    // when that changes and not only at the next clock change.
    Disposer().Add(panelProvider_->HasStaff().Subscribe([this, &info](bool hasStaff) {
        info.ShowTimeObject(hasStaff);
        UpdateShiftText();
    }));
    Disposer().Add(upgradeTab_->UpgradePercentage().Subscribe([&info](double percentage) {
        info.SetComponentProgressText(LocalizationService::UpgradePercentage(percentage));
        info.SetProgress(percentage);
    }));
}

void AreaManagementPanelController::OnOpen() {
    // The world button has set the area and its shift window just before: show them at once, on
    // the upgrades tab, however the panel was closed last time.
    View()->SetSelectedTabActive(AreaManagementPanelTab::Upgrades);
    // Nothing here subscribes to the shift window, so without this call the text of the previous
    // area could stay until the clock next changes.
    UpdateShiftText();
    // Comes last, so whatever reacts to the open state finds the tab and the shift text already
    // set.
    panelModifier_->SetIsOpen(true);
}

void AreaManagementPanelController::OnClose() {
    // The panel counts as closed before the camera is asked to go back to its last focus.
    panelModifier_->SetIsOpen(false);
    camera_->TryRestoreLastFocus();
}

void AreaManagementPanelController::UpdateShiftText() {
    const auto window = panelProvider_->ShiftRangeMinutes();
    // Without staff or a window the old text is left in place; without staff the time object is
    // hidden anyway.
    if (!panelProvider_->HasStaff().Value() || !window) {
        return;
    }
    // TotalMinutes is the whole span in minutes and not the minutes part of the hour: 9:30 gives
    // 570, the same scale as the window.
    View()->Information().SetTimeText(ShiftText(gameTime_->GameTime().Value().TotalMinutes(), *window));
}

// Needs the area type as well as the effects, because power is worded differently in the Power
// area. The whole list is rebuilt each time, not just the effect that changed.
void AreaManagementPanelController::RebuildEffectTexts() {
    View()->Information().SetEffectTexts(
        EffectTexts(panelProvider_->AreaType().Value(), panelProvider_->AreaEffects()));
}

}  // namespace corvalla::presentation::area_management
