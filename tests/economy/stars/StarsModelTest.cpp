/*
 * Checks how gained experience becomes a count of zero to five stars and a progress towards the
 * next one. Make builds the model over a save record in memory; the tests then change the
 * experience through GainExperience and read the model's two published values, or the record to
 * see what was stored. The maximum is the sum of the readers' totals, and a star costs a fifth of
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/stars/StarsModel.h"
#include "economy/stars/StarsPersistence.h"
#include "economy/support/TestBag.h"

namespace corvalla::economy::stars {
namespace {

class ExperienceStub final : public world::area_data::IExperienceGainData {
public:
    // The total is the one figure the tests vary; the gain per component stays at 0.
    explicit ExperienceStub(int total) : total_(total) {}
    int ExperienceGainForComponentAtLevel(int, int) const override { return 0; }
    int TotalExperienceGain() const override { return total_; }

private:
    int total_;
};

class StarsModelTest : public ::testing::Test {
protected:
    // The rating over readers giving these totals, with that experience stored.
    std::shared_ptr<StarsModel> Make(std::vector<int> totals, int stored = 0) {
        // Written before the persistence and the model are built, so that they start from it. The
        // table test calls Make once per case on the same record, so each call must overwrite what
        // the last one left.
        record->GainedExperience = stored;
        persistence = std::make_shared<StarsPersistence>(record);
        persistence->Inject(bag);
        std::vector<std::shared_ptr<world::area_data::IExperienceGainData>> data;
        for (int total : totals) {
            data.push_back(std::make_shared<ExperienceStub>(total));
        }
        auto model = std::make_shared<StarsModel>(persistence, data);
        model->Inject(bag);
        return model;
    }

    std::shared_ptr<shell::savegame::StarsSavegame> record =
        std::make_shared<shell::savegame::StarsSavegame>();
    std::shared_ptr<foundation::lifetime::Disposer> bag = testing::MakeBag();
    std::shared_ptr<StarsPersistence> persistence;
};

// With a maximum of 1000 a star costs 200, so 999 is 4.995 stars: four stars and a progress of
// 0.995. At the maximum the progress is 0, not 1, as there is no sixth star to fill. A stored 1500
// rates like 1000, and -20 like 0.
TEST_F(StarsModelTest, RatesTheExperienceInFifthsOfTheMaximumInSinglePrecision) {
    struct Case {
        int maximum, gained, stars;
        float progress;
    };
    const std::vector<Case> cases = {
        {1000, 0, 0, 0.0f},
        {1000, 199, 0, 199.0f / 200.0f},
        {1000, 200, 1, 0.0f},
        {1000, 999, 4, 0.995f},
        {1000, 1000, 5, 0.0f},
        {7, 7, 5, 0.0f},  // a maximum that 5 does not divide
        // A star per 1.4: 3 / 1.4 is 2.1428571 in single precision, so 2 stars and 0.14285707
        // (a seventh, less the float's rounding).
        {7, 3, 2, 0.14285707f},
        {2147483, 2147483, 5, 0.0f},  // beyond float's exact integers
        {0, 0, 0, 0.0f},              // nothing to gain: no NaN
        {1000, 1500, 5, 0.0f},
        {1000, -20, 0, 0.0f},  // a stored value out of range
    };
    for (const auto& c : cases) {
        auto model = Make({c.maximum}, c.gained);
        EXPECT_EQ(model->Stars().Value(), c.stars) << c.maximum << " " << c.gained;
        EXPECT_FLOAT_EQ(model->NextStarProgress().Value(), c.progress) << c.maximum << " " << c.gained;
    }
}

TEST_F(StarsModelTest, HandWorkedRatingsOverSeveralReaders) {
    // The steps act on one model, so each starts from the sum the one before it left.
    auto model = Make({300, 200});  // 500 in all: a star per 100
    struct Step {
        int gain, stars;
        float progress;
    };
    const std::vector<Step> steps = {
        {125, 1, 0.25f},  // 125
        {325, 4, 0.5f},   // 450
        {-75, 3, 0.75f},  // 375
        {200, 5, 0.0f},   // 575, kept at 500
    };
    for (const auto& step : steps) {
        model->GainExperience(step.gain);
        EXPECT_EQ(model->Stars().Value(), step.stars) << step.gain;
        EXPECT_FLOAT_EQ(model->NextStarProgress().Value(), step.progress) << step.gain;
    }
    EXPECT_EQ(record->GainedExperience, 500);
}

TEST_F(StarsModelTest, TheMaximumIsTheExperienceOfEveryReader) {
    auto model = Make({300, 500, 200});
    EXPECT_EQ(model->MaxExperience(), 1000);

    // Both ends are kept at each gain: 1500 is stored as 1000, and taking 4000 from that stores 0,
    // not -3000.
    model->GainExperience(1500);
    EXPECT_EQ(record->GainedExperience, 1000);
    model->GainExperience(-4000);
    EXPECT_EQ(record->GainedExperience, 0);
}

TEST_F(StarsModelTest, FollowsEveryChangeOfTheCountStarsFirst) {
    // A star costs 200 here: 650 is 3.25 stars, and 350 is 1.75.
    auto model = Make({1000}, 650);
    std::vector<std::string> log;
    auto stars = model->Stars().Subscribe([&](int s) { log.push_back("stars " + std::to_string(s)); });
    // The cast cuts off decimals, which does no harm here because 0.75 and 0.25 are exact in
    // binary.
    auto progress = model->NextStarProgress().Subscribe(
        [&](float p) { log.push_back("progress " + std::to_string(int(p * 100))); });
    // Drops whatever was logged while subscribing, so that the comparison holds just the two
    // gains.
    log.clear();

    model->GainExperience(-300);  // 350: down to one star
    model->GainExperience(300);   // 650: three again

    EXPECT_EQ(log, (std::vector<std::string>{"stars 1", "progress 75", "stars 3", "progress 25"}));
}

TEST_F(StarsModelTest, WithoutAnythingToGainTheRatingStaysAtZero) {
    // No readers make a maximum of 0, so the 50 is cut to 0. A progress worked out as 0 / 0 would
    // be NaN, which equals nothing and would fail the last check.
    auto model = Make({});
    model->GainExperience(50);
    EXPECT_EQ(record->GainedExperience, 0);
    EXPECT_EQ(model->Stars().Value(), 0);
    EXPECT_EQ(model->NextStarProgress().Value(), 0.0f);
}

}  // namespace
}  // namespace corvalla::economy::stars
