/*
 * Drives the staff management tab controller from outside and checks what reaches the view. A test
 * puts a staff bundle into the selection model, the controller writes texts, sprite and counts to
 * FakeTabView, and clicks on the view's buttons travel back to FakeStaff, whose reactive
 * properties then update the view again. The fixture wires the selection, view and controller
 * together before a test selects anything. The tests call no method of the controller, so every
 * effect they see comes through the selection, the buttons or the staff's properties.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/staff/StaffManagementSelectionModel.h"
#include "platform/core/Errors.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "presentation/staff/StaffManagementTabController.h"
#include "presentation/support/UiKitFakes.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::staff {
namespace {

using test_support::FakeButton;

using economy::staff::StaffType;
using platform::rx::IReadOnlyReactiveProperty;
using platform::rx::ReactiveProperty;
using shell::services::localization::LocalizationService;

// One staff type whose flags follow its head count and the cash the test gives it.
class FakeStaff final : public economy::staff::IAreaStaffProvider, public economy::staff::IAreaStaffModifier {
public:
    // Cash starts at 1000, enough for five hires at 200, so the maximum stops hiring in these
    // tests until SetCash lowers the cash. Refresh runs last because it derives the flags from
    // both values set above it.
    FakeStaff(economy::staff::StaffType type, int hired, int max) : type_(type), max_(max) {
        cash_.SetValue(1000.0);
        hiredStaff_.SetValue(hired);
        Refresh();
    }
    const IReadOnlyReactiveProperty<bool>& IsWorking() const override { return no_; }
    const IReadOnlyReactiveProperty<bool>& CanGoToWork() const override { return no_; }
    const IReadOnlyReactiveProperty<int>& HiredStaff() const override { return hiredStaff_; }
    const IReadOnlyReactiveProperty<bool>& CanHire() const override { return canHire_; }
    const IReadOnlyReactiveProperty<bool>& HasMaxStaff() const override { return hasMax_; }
    const IReadOnlyReactiveProperty<bool>& CanFire() const override { return canFire_; }
    economy::staff::StaffType StaffType() const override { return type_; }
    // Stays empty even after a hire: the head count lives in hiredStaff_ alone.
    const platform::rx::IReadOnlyReactiveCollection<std::shared_ptr<economy::staff::StaffMemberBundle>>&
    StaffMembers() const override {
        return members_;
    }
    double HiringCost() const override { return 200.0; }
    double DailyWage() const override { return 40.0; }
    // Computed from the head count at each read, so Refresh has nothing to update here: 3 hired
    // give 120.
    double TotalWage() const override { return 40.0 * hiredStaff_.Value(); }
    int MaxStaff() const override { return max_; }
    const foundation::extensions::Range<float>& ShiftRangeMinutes() const override { return shift_; }
    bool IsBeforeShift() const override { return false; }
    bool IsAfterShift() const override { return false; }
    // A refused hire changes nothing. Otherwise cash and head count both change before the flags
    // are derived: from 1 of 3 and 1000 cash, one hire leaves 2 and 800 with CanHire still true,
    // the next leaves 3 and 600 and turns it false.
    bool TryHire() override {
        if (!canHire_.Value()) {
            return false;
        }
        cash_.SetValue(cash_.Value() - HiringCost());
        hiredStaff_.SetValue(hiredStaff_.Value() + 1);
        Refresh();
        return true;
    }
    // Firing pays nothing back, so cash stays as it was and CanHire can turn true again purely
    // through the freed place.
    bool TryFire() override {
        if (!canFire_.Value()) {
            return false;
        }
        hiredStaff_.SetValue(hiredStaff_.Value() - 1);
        Refresh();
        return true;
    }
    void FireAll() override {}
    // Replaces the cash rather than adding to it, and refreshes so that CanHire can change while
    // the head count stands still.
    void SetCash(double amount) {
        cash_.SetValue(amount);
        Refresh();
    }

private:
    // hasMax_ must be set first because canHire_ reads it back. Cash equal to the cost is enough
    // to hire, and the last member cannot be fired: 2 of 3 hired with 100 cash gives no maximum,
    // no hiring, but firing allowed.
    void Refresh() {
        hasMax_.SetValue(hiredStaff_.Value() >= max_);
        canHire_.SetValue(!hasMax_.Value() && cash_.Value() >= HiringCost());
        canFire_.SetValue(hiredStaff_.Value() > 1);
    }

    economy::staff::StaffType type_;
    int max_;
    ReactiveProperty<bool> no_{false};
    ReactiveProperty<int> hiredStaff_{0};
    ReactiveProperty<bool> canHire_{false};
    ReactiveProperty<bool> hasMax_{false};
    ReactiveProperty<bool> canFire_{false};
    ReactiveProperty<double> cash_{0.0};
    platform::rx::ReactiveCollection<std::shared_ptr<economy::staff::StaffMemberBundle>> members_;
    foundation::extensions::Range<float> shift_{360.0f, 1200.0f};
};

// Keeps the latest value of each setter and no history, so a test can check the final state of the
// tab but not how often or in what order it was written.
class FakeTabView final : public IStaffManagementTabView {
public:
    std::shared_ptr<ui_kit::IButton> HireButton() const override { return hire; }
    std::shared_ptr<ui_kit::IButton> FireButton() const override { return fire; }
    void SetDailyWageText(const std::string& text) override { dailyWage = text; }
    void SetTotalDailyWagesText(const std::string& text) override { totalWages = text; }
    void SetHireCostText(const std::string& text) override { hireCost = text; }
    void SetStaffTypeText(const std::string& text) override { staffType = text; }
    void SetAttendsToText(const std::string& text) override { attendsTo = text; }
    void ShowAttendsToText(bool isShown) override { attendsToShown = isShown; }
    void SetStaffSprite(const std::string& name) override { sprite = name; }
    void UpdateVisibleStaffSprites(int max) override { visible = max; }
    void UpdateStaffSprites(int owned) override { bright = owned; }
    // Stored inverted: reaching the maximum means the hire button is hidden.
    void ShowHasMaxStaff(bool hasMax) override { hireShown = !hasMax; }

    std::shared_ptr<FakeButton> hire = std::make_shared<FakeButton>();
    std::shared_ptr<FakeButton> fire = std::make_shared<FakeButton>();
    std::string dailyWage, totalWages, hireCost, staffType, attendsTo, sprite;
    bool attendsToShown = false;
    bool hireShown = false;
    // -1 means no count has been written yet, which keeps it apart from a real count of 0.
    int visible = -1;
    int bright = -1;
};

// The same object serves as provider and modifier, so a hire made through one side shows up in the
// properties read through the other.
std::shared_ptr<economy::staff::AreaStaffBundle> BundleOf(const std::shared_ptr<FakeStaff>& staff) {
    return std::make_shared<economy::staff::AreaStaffBundle>(staff, staff);
}

class StaffManagementTabControllerTest : public ::testing::Test {
protected:
    std::shared_ptr<economy::staff::StaffManagementSelectionModel> selection =
        std::make_shared<economy::staff::StaffManagementSelectionModel>();
    std::shared_ptr<FakeTabView> view = std::make_shared<FakeTabView>();
    // Declared after selection and view because its initialiser reads both. Host has no icon
    // entry, and the last test depends on that gap.
    StaffManagementTabController controller{
        view, selection,
        std::make_shared<StaffIconsConfig>(
            std::vector<StaffIconsConfig::IconSetting>{{StaffType::Waiter, "staff/Waiter"},
                                                       {StaffType::Cleaner, "staff/Cleaner"},
                                                       {StaffType::Chef, "staff/Chef"}})};
};

TEST_F(StaffManagementTabControllerTest, TheTabShowsTheSelectedTypeAndHiresAndFiresThroughItsButtons) {
    auto waiters = std::make_shared<FakeStaff>(StaffType::Waiter, 1, 3);
    selection->SetSelectedStaffArea(BundleOf(waiters));
    EXPECT_EQ(view->staffType, "Waiter");
    EXPECT_EQ(view->sprite, "staff/Waiter");
    EXPECT_EQ(view->dailyWage, LocalizationService::DailySalaryCashAmount(40.0));
    EXPECT_EQ(view->totalWages, LocalizationService::TotalDailySalariesCashAmount(40.0));
    EXPECT_EQ(view->hireCost, LocalizationService::CashAmountWithIcon(200.0, false));
    EXPECT_EQ(view->attendsTo, LocalizationService::AttendsToCustomers(1));
    EXPECT_TRUE(view->attendsToShown);
    EXPECT_EQ(view->visible, 3);
    EXPECT_EQ(view->bright, 1);
    EXPECT_FALSE(view->fire->interactable) << "at the minimum";

    view->hire->Click();
    // The second click takes the count from 1 to 3 with 600 cash left, so it is the maximum and
    // not the money that ends hiring.
    view->hire->Click();
    EXPECT_EQ(waiters->HiredStaff().Value(), 3);
    EXPECT_FALSE(view->hireShown) << "at the maximum the hire button goes";
    EXPECT_EQ(view->totalWages, LocalizationService::TotalDailySalariesCashAmount(120.0));
    view->fire->Click();
    EXPECT_EQ(waiters->HiredStaff().Value(), 2);
    EXPECT_TRUE(view->hireShown);
    EXPECT_TRUE(view->hire->interactable);
    // 100 is below the cost of 200 while the count stays at 2 of 3, so the button can only have
    // reacted to CanHire and not to a new head count.
    waiters->SetCash(100.0);
    EXPECT_FALSE(view->hire->interactable);
    waiters->SetCash(500.0);
    EXPECT_TRUE(view->hire->interactable) << "cash rising past the cost, without reopening";
}

TEST_F(StaffManagementTabControllerTest, OnlyTheShownTypeDrivesTheTab) {
    auto chefs = std::make_shared<FakeStaff>(StaffType::Chef, 1, 3);
    auto cleaners = std::make_shared<FakeStaff>(StaffType::Cleaner, 2, 5);
    selection->SetSelectedStaffArea(BundleOf(chefs));
    selection->SetSelectedStaffArea(BundleOf(cleaners));
    EXPECT_FALSE(view->attendsToShown) << "cleaners attend to no guests";
    // Hires behind the tab's back, taking the chefs from 1 to their maximum of 3. If the
    // controller still listened to the earlier selection, the hire button would vanish and the
    // bright count would become 3.
    chefs->TryHire();
    chefs->TryHire();
    EXPECT_TRUE(view->hireShown) << "the chefs' maximum leaves the cleaners' button alone";
    EXPECT_EQ(view->bright, 2);
    // The click has to land on the current selection: the cleaners go from 2 to 3, while the chefs
    // stay at the 3 they reached above.
    view->hire->Click();
    EXPECT_EQ(cleaners->HiredStaff().Value(), 3);
    EXPECT_EQ(chefs->HiredStaff().Value(), 3);

    auto hosts = std::make_shared<FakeStaff>(StaffType::Host, 1, 3);
    // The error comes out of the selection call itself, which shows that the controller handles a
    // new selection synchronously inside it.
    EXPECT_THROW(selection->SetSelectedStaffArea(BundleOf(hosts)), platform::core::ArgumentNullError)
        << "a type without an icon";
}

}  // namespace
}  // namespace corvalla::presentation::staff
