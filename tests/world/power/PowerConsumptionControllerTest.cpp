/*
 * Checks that a power label is written from the values a model holds, follows a change of either
 * one, and stays as it was once the bag given to the controller is disposed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/lifetime/Disposer.h"
#include "shell/services/localization/LocalizationService.h"
#include "world/power/HeadlessPowerConsumptionView.h"
#include "world/power/PowerConsumptionController.h"
#include "world/power/PowerConsumptionModel.h"

namespace corvalla::world::power {
namespace {

using shell::services::localization::LocalizationService;

TEST(PowerConsumptionControllerTest, TheLabelShowsTheUseOutOfTheMaximumAndFollowsBoth) {
    auto model = std::make_shared<PowerConsumptionModel>();
    // Set before the controller exists, so the first text has to come from a value the model
    // already holds. The maximum is left at its default, which the first check expects to be 0.
    model->SetPowerConsumption(5);
    auto view = std::make_shared<HeadlessPowerConsumptionView>();
    auto bag = std::make_shared<foundation::lifetime::Disposer>(nullptr,
                                                                foundation::lifetime::DisposerType::Game, "");
    PowerConsumptionController controller(view, model);
    controller.Inject(bag);
    controller.Initialize();
    EXPECT_EQ(view->powerText, LocalizationService::PowerOutOfMaxConsumption(5, 0));
    EXPECT_EQ(view->writes, 2);  // both values at once

    model->SetMaxPowerConsumption(20);
    EXPECT_EQ(view->powerText, LocalizationService::PowerOutOfMaxConsumption(5, 20));
    EXPECT_NE(view->powerText.find("5/20"), std::string::npos);
    model->SetPowerConsumption(7);
    EXPECT_EQ(view->powerText, LocalizationService::PowerOutOfMaxConsumption(7, 20));

    // Disposing the bag ends the updates: the new use of 9 must not reach the view, which keeps
    // 7/20.
    bag->Dispose();
    model->SetPowerConsumption(9);
    EXPECT_EQ(view->powerText, LocalizationService::PowerOutOfMaxConsumption(7, 20));
}

}  // namespace
}  // namespace corvalla::world::power
