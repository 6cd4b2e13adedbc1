/*
 * Drives the push reminder code through a whole app process and compares what it has planned with
 * fixed ISO times. Play sets the local clock first, then either builds the process or sends it a
 * pause and a resume, since planning reads the clock at those moments. Results are read from two
 * sides, the persisted cache and the notification center, which must agree. The scheduler, the
 * center and the preferences folder belong to the fixture, so they outlast a process and let a
 * second one continue from the same stored state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "outside/push_notifications/IPushNotificationPersistence.h"
#include "outside/push_notifications/PushNotificationProcess.h"

namespace corvalla::outside::push_notifications {
namespace {

namespace fs = std::filesystem;
using platform::time::DateTime;
using testing::PushNotificationProcess;

// The reminders as the player comes and goes: each visit after the first is a pause and a return
// at the given local time; after each, the planned fire times are checked, and that the device
// has exactly the two notifications the cache names planned.
class PushReminderSchedulersTest : public ::testing::Test {
protected:
    // One step of a scenario: a local time without an offset, and the fire times expected in the
    // cache once the step is done. The expected strings carry their UTC offset, so a wrong summer
    // or winter offset fails even when the wall-clock time is right.
    struct Visit {
        DateTime at;
        const char* day1;
        const char* maxIdleCash;
    };

    void SetUp() override {
        directory_ =
            fs::temp_directory_path() /
            ("corvalla-push-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left; a stale preferences file would be read
        // as already planned reminders. The test's name in the path keeps the tests of this
        // fixture out of each other's folders.
        fs::remove_all(directory_);
        fs::create_directories(directory_);
    }
    void TearDown() override { fs::remove_all(directory_); }

    void Play(const std::vector<Visit>& visits) {
        std::unique_ptr<PushNotificationProcess> process;
        for (const Visit& visit : visits) {
            // Must come before the process is built or resumed, because both plan from the current
            // local time.
            testing::SetLocalTime(*scheduler_, visit.at);
            if (!process) {
                process = std::make_unique<PushNotificationProcess>(directory_ / "preferences.json",
                                                                    scheduler_, center_);
            } else {
                process->dispatcher->Pause();
                process->dispatcher->Resume();
            }
            const auto persistence = process->Get<IPushNotificationPersistence>();
            const std::string when = visit.at.ToIsoString();
            EXPECT_EQ(FireTime(*persistence, PushNotificationType::Day1), visit.day1) << when;
            EXPECT_EQ(FireTime(*persistence, PushNotificationType::MaxIdleCash), visit.maxIdleCash) << when;

            std::vector<std::string> plannedIds;
            for (const auto& planned : center_->Planned()) {
                plannedIds.push_back(std::to_string(planned.id));
            }
            // A missing id becomes "-", which equals no printed number, so a reminder absent from
            // the cache fails here instead of passing unseen. Two matchers also mean that a
            // leftover notification, replaced but not cancelled, fails as a third element.
            EXPECT_THAT(
                plannedIds,
                ::testing::UnorderedElementsAre(
                    persistence->GetCachedNotificationId(PushNotificationType::Day1).value_or("-"),
                    persistence->GetCachedNotificationId(PushNotificationType::MaxIdleCash).value_or("-")))
                << when;
            EXPECT_THAT(process->logger->errors, ::testing::IsEmpty()) << when;
        }
    }

    static std::string FireTime(const IPushNotificationPersistence& persistence, PushNotificationType type) {
        const auto fireTime = persistence.GetCachedNotificationFireTime(type);
        return fireTime ? fireTime->ToIsoString() : "none";
    }

    // Declared first, so it exists before the other members and is destroyed after them. The
    // expected offsets, +01:00 in winter and +02:00 in summer, depend on it.
    testing::CentralEuropeanTime zone_;
    fs::path directory_;
    std::shared_ptr<platform::rx::ManualScheduler> scheduler_ =
        std::make_shared<platform::rx::ManualScheduler>();
    std::shared_ptr<platform::notifications::DesktopNotificationCenter> center_ =
        std::make_shared<platform::notifications::DesktopNotificationCenter>(
            nullptr, std::make_shared<platform::engine::NullLogSink>());
};

// The expected times follow one rule: a reminder is planned anew when its planned date is today or
// earlier, and stays when that date is still ahead. At 12:00 the idle reminder due today at 14:00
// moves to 16:00, four hours on. At 21:00 it lands on 01:00 of the 11th, so the visit at 23:00
// leaves it there rather than moving it to 03:00.
TEST_F(PushReminderSchedulersTest, DayOneWaitsForTheNextDayAndMaxIdleCashFollowsEachVisitOfToday) {
    Play({
        {DateTime(2026, 6, 10, 10, 0, 0), "2026-06-11T10:00:00+02:00", "2026-06-10T14:00:00+02:00"},
        {DateTime(2026, 6, 10, 12, 0, 0), "2026-06-11T10:00:00+02:00", "2026-06-10T16:00:00+02:00"},
        {DateTime(2026, 6, 10, 21, 0, 0), "2026-06-11T10:00:00+02:00", "2026-06-11T01:00:00+02:00"},
        {DateTime(2026, 6, 10, 23, 0, 0), "2026-06-11T10:00:00+02:00", "2026-06-11T01:00:00+02:00"},
        {DateTime(2026, 6, 11, 9, 0, 0), "2026-06-12T09:00:00+02:00", "2026-06-11T13:00:00+02:00"},
        // The device's clock set back by two days: nothing moves until the date comes round again.
        {DateTime(2026, 6, 9, 9, 0, 0), "2026-06-12T09:00:00+02:00", "2026-06-11T13:00:00+02:00"},
        {DateTime(2026, 6, 10, 18, 0, 0), "2026-06-12T09:00:00+02:00", "2026-06-11T13:00:00+02:00"},
        {DateTime(2026, 6, 11, 8, 0, 0), "2026-06-12T09:00:00+02:00", "2026-06-11T12:00:00+02:00"},
    });
}

TEST_F(PushReminderSchedulersTest, AroundTheSpringChangeDaysAreCalendarDaysAndHoursAreReal) {
    Play({
        // Tomorrow's 02:30 does not exist: the reminder moves forward to 03:30 summer time.
        {DateTime(2026, 3, 28, 2, 30, 0), "2026-03-29T03:30:00+02:00", "2026-03-28T06:30:00+01:00"},
        // Four real hours from 00:30 winter time end at 05:30 summer time.
        {DateTime(2026, 3, 29, 0, 30, 0), "2026-03-30T00:30:00+02:00", "2026-03-29T05:30:00+02:00"},
        // A 23-hour day: tomorrow's reminder at the same wall-clock time.
        {DateTime(2026, 3, 30, 10, 0, 0), "2026-03-31T10:00:00+02:00", "2026-03-30T14:00:00+02:00"},
    });
}

// Play's process is destroyed when Play returns, so the second process knows the first visit
// through the preferences file alone. Day1 keeps 10:00 although the restart is at 11:00, while the
// idle reminder, due today, moves from 14:00 to 15:00.
TEST_F(PushReminderSchedulersTest, ARestartOnTheSameDayKeepsTomorrowsReminder) {
    Play({{DateTime(2026, 6, 10, 10, 0, 0), "2026-06-11T10:00:00+02:00", "2026-06-10T14:00:00+02:00"}});
    // The desktop forgets its notifications with the process; the next one starts afresh.
    center_ = std::make_shared<platform::notifications::DesktopNotificationCenter>(
        nullptr, std::make_shared<platform::engine::NullLogSink>());
    testing::SetLocalTime(*scheduler_, DateTime(2026, 6, 10, 11, 0, 0));
    PushNotificationProcess restarted(directory_ / "preferences.json", scheduler_, center_);
    const auto persistence = restarted.Get<IPushNotificationPersistence>();
    EXPECT_EQ(FireTime(*persistence, PushNotificationType::Day1), "2026-06-11T10:00:00+02:00");
    EXPECT_EQ(persistence->GetCachedNotificationId(PushNotificationType::Day1), "1");
    EXPECT_EQ(FireTime(*persistence, PushNotificationType::MaxIdleCash), "2026-06-10T15:00:00+02:00");
    EXPECT_THAT(restarted.logger->errors, ::testing::IsEmpty());
}

}  // namespace
}  // namespace corvalla::outside::push_notifications
