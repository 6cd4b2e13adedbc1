/*
 * Covers the texts of the area management panel and the model behind them. The effect tests push a
 * list of effects through the model and compare the lines the controller makes of it, the model
 * test counts change signals, and the shift test checks which of two texts belongs to a minute.
 * Expected texts are built with LocalizationService, so the tests pin down which text is chosen
 * and with what number, not its wording.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/rx/ReactiveDictionary.h"
#include "presentation/area_management/AreaManagementPanelController.h"
#include "shell/services/localization/LocalizationService.h"
#include "world/area_management/AreaManagementPanelModel.h"

namespace corvalla::presentation::area_management {
namespace {

using shell::services::localization::LocalizationService;
using world::AreaInformationType;
using world::AreaType;

struct EffectCase {
    const char* name;
    AreaType area;
    // A vector of pairs and not a map, because the order of the effects is part of what is tested:
    // texts must list the lines in the same order.
    std::vector<std::pair<AreaInformationType, double>> effects;
    std::vector<std::string> texts;
};

class EffectTextsTest : public ::testing::TestWithParam<EffectCase> {};

TEST_P(EffectTextsTest, OneLinePerEffectInTheAreasOrder) {
    world::area_management::AreaManagementPanelModel model;
    model.SetArea(GetParam().area);
    model.SetAreaEffects(GetParam().effects);
    EXPECT_EQ(AreaManagementPanelController::EffectTexts(GetParam().area, model.AreaEffects()),
              GetParam().texts);
}

// Power is cut to a whole number towards zero: 12.9 becomes 12 and -2.7 becomes -2, where rounding
// down would give -3. Time and tables keep their fractions, as 1.5 shows. The area matters as
// well: the same kind of effect uses the plus text in the power room and the plain one elsewhere
// in these cases.
INSTANTIATE_TEST_SUITE_P(Areas, EffectTextsTest,
                         ::testing::Values(EffectCase{"SmallTable",
                                                      AreaType::Dining,
                                                      {{AreaInformationType::Cash, 2.5},
                                                       {AreaInformationType::Power, 3.0},
                                                       {AreaInformationType::Customers, 2.0}},
                                                      {LocalizationService::CashAmountWithIcon(2.5, true),
                                                       LocalizationService::PowerWithIcon(3),
                                                       LocalizationService::CustomersWithIcon(2)}},
                                           EffectCase{"PowerRoomShowsThePlusPowerTextTruncated",
                                                      AreaType::Power,
                                                      {{AreaInformationType::Power, 12.9}},
                                                      {LocalizationService::PlusPowerWithIcon(12)}},
                                           EffectCase{"CleaningRoom",
                                                      AreaType::Cleaning,
                                                      {{AreaInformationType::Time, 4.0},
                                                       {AreaInformationType::Power, -2.7},
                                                       {AreaInformationType::Tables, 1.5}},
                                                      {LocalizationService::TimeInSecondsWithIcon(4.0),
                                                       LocalizationService::PowerWithIcon(-2),
                                                       LocalizationService::TablesPerDay(1.5)}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EffectTextsTest, AKindWithoutATextIsRefused) {
    world::area_management::AreaManagementPanelModel model;
    // The model takes this kind without complaint; the refusal comes from the controller when it
    // looks for a text.
    model.SetAreaEffects({{AreaInformationType::Cars, 1.0}});
    EXPECT_THROW(AreaManagementPanelController::EffectTexts(AreaType::Lobby, model.AreaEffects()),
                 platform::core::ArgumentOutOfRangeError);
}

TEST(AreaManagementPanelModelTest, EffectsAreReplacedWholeAndSignalledOncePerChange) {
    world::area_management::AreaManagementPanelModel model;
    int signals = 0;
    auto subscription = model.OnAreaEffectsChanged().Subscribe([&](platform::rx::Unit) { ++signals; });
    model.SetAreaEffects({{AreaInformationType::Cash, 1.0}, {AreaInformationType::Power, 2.0}});
    model.SetAreaEffects({{AreaInformationType::Cash, 1.0}, {AreaInformationType::Power, 2.0}});
    EXPECT_EQ(signals, 1) << "an unchanged copy changes nothing";
    // Cash disappears and Power changes from 2 to 5, yet this is one replacement and gives one
    // signal. A merge would have left two entries.
    model.SetAreaEffects({{AreaInformationType::Power, 5.0}});
    EXPECT_EQ(signals, 2);
    ASSERT_EQ(model.AreaEffects().Count(), 1u);
    EXPECT_EQ(model.AreaEffects().At(AreaInformationType::Power), 5.0);

    std::vector<bool> opens;
    // Subscribing delivers the current state first, and Skip(1) drops it, so opens holds just what
    // the setters publish. Unlike the effects, a repeated true is published again.
    auto open = model.IsOpen().Skip(1).Subscribe([&](bool isOpen) { opens.push_back(isOpen); });
    model.SetIsOpen(false);
    model.SetIsOpen(true);
    model.SetIsOpen(true);
    EXPECT_EQ(opens, (std::vector<bool>{false, true, true})) << "every open and close is published";
    subscription->Dispose();
    open->Dispose();
}

struct ShiftCase {
    double minute;
    std::string text;
};

// The range is in minutes of the day, 360 being 06:00 and 1200 being 20:00. Minute 300 is before
// the shift and shows when it opens, while 360 and 1200 both count as inside and show when it
// closes. At 1201 the text goes back to the opening time, the same 360 as before the shift.
TEST(ShiftTextTest, OpensAtOutsideTheShiftAndClosesAtInsideItBothEndsIncluded) {
    const foundation::extensions::Range<float> chefs(360.0f, 1200.0f);
    const auto opens = LocalizationService::OpensAtTime(platform::time::TimeSpan::FromMinutes(360));
    const auto closes = LocalizationService::ClosesAtTime(platform::time::TimeSpan::FromMinutes(1200));
    for (const auto& [minute, text] :
         std::vector<ShiftCase>{{300, opens}, {360, closes}, {1200, closes}, {1201, opens}}) {
        EXPECT_EQ(AreaManagementPanelController::ShiftText(minute, chefs), text) << "minute " << minute;
    }
}

}  // namespace
}  // namespace corvalla::presentation::area_management
