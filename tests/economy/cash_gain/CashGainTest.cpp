#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "economy/cash/CashModel.h"
#include "economy/cash/CashPersistence.h"
#include "economy/cash_gain/CashGainInstaller.h"
#include "economy/support/RecordingLogger.h"
#include "economy/support/TestBag.h"

namespace corvalla::economy::cash_gain {
namespace {

// A text whose animation the test finishes.
class HeldView final : public IFloatingCashItemView {
public:
    using Interfaces = platform::di::Interfaces<IFloatingCashItemView>;
    using Dependencies = platform::di::Deps<>;
    void SetPosition(const platform::core::Vector3&) override {}
    void SetCashGainText(const std::string& value) override { text = value; }
    void Play(std::function<void()> onCompleted) override { finish = std::move(onCompleted); }
    void Stop() override { finish = nullptr; }
    std::string text;
    std::function<void()> finish;
};

class CashGainTest : public ::testing::Test {
protected:
    CashGainTest() {
        cashPersistence->Initialize();
        context->Bind<foundation::lifetime::IDisposer>().FromInstance(bag);
        context->Bind<cash::ICashModifier>().FromInstance(cashModel);
        context->Install<CashGainInstaller>();
        context->Start();
        gain = context->Resolve<ICashGainModifier>();
        pool = std::dynamic_pointer_cast<FloatingCashPoolModel>(context->Resolve<IFloatingCashModifier>());
    }
    ~CashGainTest() override { context->End(); }

    std::shared_ptr<foundation::lifetime::Disposer> bag = testing::MakeBag();
    std::shared_ptr<shell::savegame::CashSavegame> record = std::make_shared<shell::savegame::CashSavegame>();
    std::shared_ptr<cash::CashPersistence> cashPersistence =
        std::make_shared<cash::CashPersistence>(record, bag);
    std::shared_ptr<cash::CashModel> cashModel =
        std::make_shared<cash::CashModel>(cashPersistence, std::make_shared<testing::RecordingLogger>());
    std::shared_ptr<platform::di::Context> context = platform::di::Context::CreateRoot("Game");
    std::shared_ptr<ICashGainModifier> gain;
    std::shared_ptr<FloatingCashPoolModel> pool;
};

TEST_F(CashGainTest, FloatsOnlyWhatWasCreditedAndOnlyAboveZero) {
    gain->GainCashAmount(7.0, {1, 2, 0});
    ASSERT_EQ(pool->Items().size(), 1u);
    auto* view =
        dynamic_cast<HeadlessFloatingCashItemView*>(pool->Items()[0].Controller->View().get());
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->Text().find('7'), std::string::npos);
    EXPECT_FALSE(pool->Items()[0].ItemModel->IsActive()) << "the headless text finishes at once";

    for (double amount :
         {-5.0, 0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        gain->GainCashAmount(amount, {0, 0, 0});
    }
    gain->GainCashAmount(3.0);
    EXPECT_EQ(record->Cash, 10.0);
    EXPECT_EQ(view->Text().find('7') != std::string::npos, true) << "nothing else was shown";
    EXPECT_EQ(pool->Items().size(), 1u);
}

TEST(CashGainPoolTest, TheFirstFreeTextIsReusedAndTheListGrowsOnlyWhenAllShow) {
    auto bag = testing::MakeBag();
    auto context = platform::di::Context::CreateRoot("Game");
    context->Bind<foundation::lifetime::IDisposer>().FromInstance(bag);
    context->Bind<IFloatingCashItemView>().To<HeldView>().AsTransient();
    context->BindFactory<FloatingCashItemModel::Factory>();
    context->BindFactory<FloatingCashItemController::Factory>();
    context->BindInterfacesTo<FloatingCashPoolModel>().AsSingle();
    context->Start();
    auto pool = std::dynamic_pointer_cast<FloatingCashPoolModel>(context->Resolve<IFloatingCashModifier>());
    auto held = [&](std::size_t i) {
        return dynamic_cast<HeldView*>(pool->Items()[i].Controller->View().get());
    };

    pool->ShowAmountAt(1, {});
    pool->ShowAmountAt(2, {});
    ASSERT_EQ(pool->Items().size(), 2u) << "two in one frame";
    held(0)->finish();
    pool->ShowAmountAt(3, {});
    EXPECT_EQ(pool->Items().size(), 2u);
    EXPECT_EQ(pool->Items()[0].ItemModel->Amount(), 3.0) << "the first finished text takes the next amount";
    context->End();
}

}  // namespace
}  // namespace corvalla::economy::cash_gain
