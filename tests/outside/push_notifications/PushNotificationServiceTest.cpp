/*
 * Checks that the notification service keeps two records in step: the plans held by the device's
 * center and a JSON cache in the preferences with one entry per kind. The fixture fixes zone,
 * clock and directory, and each test then starts a process, whose schedulers plan two reminders
 * straight away, so the ids in the tests continue from there. Time passes only when a test moves
 * the clock and runs a frame through the dispatcher. Tests about damaged or older caches write the
 * file before starting the process. The last two tests cover the removal of text markers and the
 * text form of an intent without any process.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "outside/push_notifications/IPushNotificationConnection.h"
#include "outside/push_notifications/IPushNotificationFactory.h"
#include "outside/push_notifications/IPushNotificationPersistence.h"
#include "outside/push_notifications/IPushNotificationService.h"
#include "outside/push_notifications/PlainNotificationText.h"
#include "outside/push_notifications/PushNotification.h"
#include "outside/push_notifications/PushNotificationIntent.h"
#include "outside/push_notifications/PushNotificationProcess.h"
#include "platform/core/Errors.h"

namespace corvalla::outside::push_notifications {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::time::DateTime;
using platform::time::DateTimeOffset;
using platform::time::TimeSpan;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::PushNotificationProcess;

// The service with the desktop's notification service behind it, at 2026-06-10 10:00 local time.
// The reminders' schedulers plan Day1 (id 1) and MaxIdleCash (id 2) as the process starts.
class PushNotificationServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory carries the test's name so that tests do not share a preference file, and
        // it is emptied first in case an earlier run left something behind. The clock is set here,
        // before a process exists, because the first reminders are planned relative to it.
        directory_ =
            fs::temp_directory_path() /
            ("corvalla-push-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        testing::SetLocalTime(*scheduler_, DateTime(2026, 6, 10, 10, 0, 0));
    }
    void TearDown() override {
        // The process works on the preference file, so it ends before the directory is deleted.
        process_.reset();
        fs::remove_all(directory_);
    }

    PushNotificationProcess& Start(bool withCenter = true) {
        // Ends the previous run before the next one is built. Assigning alone would construct the
        // new process first, and two would then work on the same file and center for a moment.
        // References from an earlier call are invalid from here on.
        process_.reset();
        process_ = std::make_unique<PushNotificationProcess>(Preferences(), scheduler_,
                                                             withCenter ? center_ : nullptr);
        return *process_;
    }
    // A cache written before the process starts, as a previous run (or a broken disk) left it.
    void WriteCache(const std::string& text) {
        platform::engine::PreferenceStore store(Preferences(),
                                                std::make_shared<platform::engine::NullLogSink>());
        store.SetString("PushNotifications.ScheduleCache", text);
        ASSERT_TRUE(store.Save());
    }
    fs::path Preferences() const { return directory_ / "preferences.json"; }

    // Needs a started process, whose factory supplies the texts. The span is added as elapsed time
    // to the local present, so 90 minutes from the initial 10:00 gives 11:30 with offset +02:00.
    std::shared_ptr<IPushNotification> Notification(PushNotificationType type, TimeSpan fromNow) {
        const auto now = DateTimeOffset::LocalAt(DateTime::FromTimePoint(scheduler_->Now()));
        return process_->Get<IPushNotificationFactory>()->Create(type, now.AddElapsed(fromNow));
    }
    std::vector<int> PlannedIds() const {
        std::vector<int> ids;
        for (const auto& planned : center_->Planned()) {
            ids.push_back(planned.id);
        }
        return ids;
    }

    // Declared first, so the zone is set before any other member is built and restored after all
    // of them are gone.
    testing::CentralEuropeanTime zone_;
    fs::path directory_;
    std::shared_ptr<platform::rx::ManualScheduler> scheduler_ =
        std::make_shared<platform::rx::ManualScheduler>();
    std::shared_ptr<testing::CountingDisplay> display_ = std::make_shared<testing::CountingDisplay>();
    // Belongs to the fixture and not to the process, as a device's notification service outlives a
    // run of the game.
    std::shared_ptr<platform::notifications::DesktopNotificationCenter> center_ =
        std::make_shared<platform::notifications::DesktopNotificationCenter>(
            display_, std::make_shared<platform::engine::NullLogSink>());
    std::unique_ptr<PushNotificationProcess> process_;
};

TEST_F(PushNotificationServiceTest, TheCacheHoldsOneEntryPerKindWithTheDevicesLatestId) {
    auto& process = Start();
    // Day1 is planned 24 hours ahead and the max-idle-cash reminder four hours ahead of 10:00. The
    // fire times are written with the local offset, and the ids as strings.
    EXPECT_EQ(process.Cache(),
              R"([{"NotificationId":"1","NotificationType":100,"FireTime":"2026-06-11T10:00:00+02:00"},)"
              R"({"NotificationId":"2","NotificationType":201,"FireTime":"2026-06-10T14:00:00+02:00"}])");

    auto service = process.Get<IPushNotificationService>();
    // The first call replaces id 1 with id 3, the second replaces id 3 with id 4. Planning a kind
    // again therefore cancels its earlier plan, and used ids are not given out again.
    service->Schedule(*Notification(PushNotificationType::Day1, TimeSpan::FromMinutes(90)));
    service->Schedule(*Notification(PushNotificationType::Day1, TimeSpan::FromMinutes(30)));
    EXPECT_THAT(PlannedIds(), ElementsAre(2, 4));
    // Day1 takes the new id and time but keeps its place in the list, so the cache does not grow
    // when a kind is replanned.
    EXPECT_EQ(process.Cache(),
              R"([{"NotificationId":"4","NotificationType":100,"FireTime":"2026-06-10T10:30:00+02:00"},)"
              R"({"NotificationId":"2","NotificationType":201,"FireTime":"2026-06-10T14:00:00+02:00"}])");

    // The device gets plain text; the game's markers stay out of it.
    const auto planned = center_->Planned();
    // Index 1 is the Day1 plan with id 4, although it fires at 10:30 and the plan at index 0 only
    // at 14:00: the list does not follow the fire times.
    EXPECT_EQ(planned[1].notification.title, "Your guests miss you");
    EXPECT_EQ(planned[1].notification.text, "Tables are waiting");
    EXPECT_EQ(planned[1].notification.fireTime, scheduler_->Now() + 30min);
    EXPECT_EQ(planned[0].notification.text, "Collect your cash");
    ASSERT_EQ(center_->Channels().size(), 1U);
    EXPECT_EQ(center_->Channels()[0].id, "reminders");
    EXPECT_EQ(center_->Channels()[0].description, "Come back to your restaurant");
}

TEST_F(PushNotificationServiceTest, AFireTimeInThePastChangesNothingAndNowIsStillPlanned) {
    auto& process = Start();
    auto service = process.Get<IPushNotificationService>();
    const std::string before = process.Cache();
    // One second late is enough to be ignored. The existing Day1 plan survives as well, so the
    // check has to come before the old plan is cancelled.
    service->Schedule(*Notification(PushNotificationType::Day1, TimeSpan::FromSeconds(-1)));
    EXPECT_EQ(process.Cache(), before);
    EXPECT_THAT(PlannedIds(), ElementsAre(1, 2));

    // A fire time equal to the present still counts as plannable. It receives id 3, which shows
    // that the ignored request above used up no id.
    service->Schedule(*Notification(PushNotificationType::Test, TimeSpan::Zero()));
    EXPECT_THAT(PlannedIds(), ElementsAre(1, 2, 3));
    EXPECT_EQ(
        process.Get<IPushNotificationPersistence>()->GetCachedNotificationId(PushNotificationType::Test),
        "3");
}

TEST_F(PushNotificationServiceTest, PausingAndReturningClearTheShownNotificationsAndKeepThePlannedOnes) {
    auto& process = Start();
    std::vector<std::string> received;
    process.Get<IPushNotificationService>()->NotificationReceived().Subscribe(
        [&](const std::shared_ptr<IPushNotificationIntent>& intent) { received.push_back(intent->Id()); });
    process.Get<IPushNotificationService>()->Schedule(
        *Notification(PushNotificationType::Test, TimeSpan::FromMinutes(1)));

    // From here the game is no longer in front, which is why the notification due after one minute
    // is really displayed. Pausing itself clears whatever was shown before, hence the first
    // closeAlls.
    process.dispatcher->Pause();
    EXPECT_EQ(display_->closeAlls, 1);
    scheduler_->AdvanceWallClock(2min);
    // Moving the clock alone delivers nothing; the frame makes the center look for due plans, and
    // id 3 is then both displayed and received.
    process.dispatcher->Frame();
    EXPECT_THAT(display_->shown, ElementsAre("Test"));
    EXPECT_EQ(center_->Displayed().size(), 1U);
    EXPECT_THAT(received, ElementsAre("3"));

    // The return clears the list, then replans the max-idle-cash reminder from the new time.
    process.dispatcher->Resume();
    EXPECT_EQ(display_->closeAlls, 2);
    EXPECT_THAT(center_->Displayed(), IsEmpty());
    // Id 3 has fired and is gone, Day1 keeps id 1, and the replanned reminder has exchanged id 2
    // for 4.
    EXPECT_THAT(PlannedIds(), ElementsAre(1, 4));
}

TEST_F(PushNotificationServiceTest, DueWhileInFrontIsReportedButNotShown) {
    auto& process = Start();
    process.Get<IPushNotificationService>()->Schedule(
        *Notification(PushNotificationType::Test, TimeSpan::FromMinutes(1)));
    // The clock lands exactly on the fire time, which already counts as due. The game was never
    // paused, so id 3 leaves the plans without reaching the display.
    scheduler_->AdvanceWallClock(1min);
    process.dispatcher->Frame();
    EXPECT_THAT(display_->shown, IsEmpty());
    EXPECT_THAT(PlannedIds(), ElementsAre(1, 2));
}

TEST_F(PushNotificationServiceTest, UnreadableCachesStartEmptyWithAnError) {
    // Text that is not JSON, valid JSON that is an object or a number where a list is expected,
    // and 300 nested brackets that are never closed. None of them may keep the process from
    // starting.
    for (const std::string& cache :
         std::vector<std::string>{"not json", R"({"NotificationId":"1"})", "42", std::string(300, '[')}) {
        WriteCache(cache);
        auto& process = Start();
        // Each Start makes a new logger, so this is the count for one cache and not a running
        // total over the loop.
        EXPECT_EQ(process.logger->errors.size(), 1U) << cache;
        // The broken value is replaced by what the schedulers planned.
        EXPECT_EQ(process.Cache().substr(0, 2), "[{") << cache;
        EXPECT_EQ(process.Get<IPushNotificationPersistence>()
                      ->GetCachedNotificationFireTime(PushNotificationType::Day1)
                      ->ToIsoString(),
                  "2026-06-11T10:00:00+02:00");
    }
}

TEST_F(PushNotificationServiceTest, BadEntriesAreLeftOutWithAnErrorEachAndTheOthersKept) {
    WriteCache(R"([
        {"NotificationId":"7","NotificationType":100,"FireTime":"2026-06-12T08:00:00+02:00"},
        {"NotificationId":"8","NotificationType":999,"FireTime":"2026-06-12T08:00:00+02:00"},
        {"NotificationId":"9","NotificationType":201,"FireTime":"tomorrow"},
        {"NotificationId":"9","NotificationType":201,"FireTime":"2026-06-12T08:00:00"},
        {"NotificationId":"x9","NotificationType":-1,"FireTime":"2026-06-12T08:00:00+02:00"},
        {"NotificationId":"10","NotificationType":100,"FireTime":"2026-06-13T08:00:00+02:00"},
        "Day1",
        {"NotificationId":"EditorNotificationId","NotificationType":200,"FireTime":"2026-06-12T08:00:00.5+01:00"}
    ])");
    auto& process = Start();
    // The six are the unknown kind 999, the two fire times that are no date or lack an offset, the
    // kind -1, the second entry for kind 100 and the bare string. For a repeated kind the first
    // entry wins, so id 7 is kept and id 10 dropped.
    EXPECT_EQ(process.logger->errors.size(), 6U);
    auto persistence = process.Get<IPushNotificationPersistence>();
    // Day1 is planned for a later day, so it stays as the cache had it.
    EXPECT_EQ(persistence->GetCachedNotificationId(PushNotificationType::Day1), "7");
    EXPECT_EQ(persistence->GetCachedNotificationFireTime(PushNotificationType::Day1)->ToIsoString(),
              "2026-06-12T08:00:00+02:00");
    // Kind 200 was read with an id that is not a number, so ids are not checked on loading. The
    // half second and the +01:00 offset come back as written, even though the local offset in June
    // is +02:00.
    EXPECT_EQ(persistence->GetCachedNotificationFireTime(PushNotificationType::IdleCash)->ToIsoString(),
              "2026-06-12T08:00:00.5+01:00");
    EXPECT_FALSE(persistence->GetCachedNotificationId(PushNotificationType::Test).has_value());
}

TEST_F(PushNotificationServiceTest, WithoutANotificationServiceTheDoNothingConnectionStandsIn) {
    auto& process = Start(false);
    // Without a center both plans get the same fixed id in place of a number, while kinds and fire
    // times are cached just as they are with one.
    EXPECT_EQ(process.Cache(), R"([{"NotificationId":"EditorNotificationId","NotificationType":100,)"
                               R"("FireTime":"2026-06-11T10:00:00+02:00"},)"
                               R"({"NotificationId":"EditorNotificationId","NotificationType":201,)"
                               R"("FireTime":"2026-06-10T14:00:00+02:00"}])");
    process.dispatcher->Pause();
    process.dispatcher->Resume();
    EXPECT_THAT(process.logger->errors, IsEmpty());
    EXPECT_THAT(process.logger->warnings, IsEmpty());
}

TEST_F(PushNotificationServiceTest, AMalformedIdIsReportedAndCancelsNothing) {
    // The state a run without a notification service leaves behind, now met by a run that has one.
    // The cached time is an hour in the past, so Day1 is planned anew, and replacing the old entry
    // means cancelling an id that the real connection cannot read.
    WriteCache(R"([{"NotificationId":"EditorNotificationId","NotificationType":100,)"
               R"("FireTime":"2026-06-10T09:00:00+02:00"}])");
    auto& process = Start();
    EXPECT_THAT(process.logger->warnings,
                ElementsAre("Attempted to cancel malformed Push Notification Id EditorNotificationId"));
    // The unreadable id does not stop the planning: the new Day1 plan is made and its id 1 takes
    // the place of the old one in the cache.
    EXPECT_EQ(
        process.Get<IPushNotificationPersistence>()->GetCachedNotificationId(PushNotificationType::Day1),
        "1");
}

TEST_F(PushNotificationServiceTest, AKindWithoutTextsIsABrokenConfiguration) {
    auto& process = Start();
    // The test configuration holds no texts for IdleCash, so the factory throws instead of
    // producing an empty notification.
    EXPECT_THROW(
        process.Get<IPushNotificationFactory>()->Create(PushNotificationType::IdleCash, DateTimeOffset()),
        platform::core::InvalidOperationError);
}

TEST(PlainNotificationTextTest, ColourMarkersAreTakenOutAndEverythingElseStays) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // A marker is removed when it is complete: a colour name or a hex value, quoted or not, in
    // either letter case, or the short form with hex digits. Other tags, an empty value, digits
    // outside hex and a marker with no closing bracket stay as they are. In "<<color=red>x" the
    // first bracket belongs to no marker, so removing the marker leaves "<x".
    const Case cases[] = {
        {"<color=#FFD700>1 hour</color> left", "1 hour left"},
        {"<COLOR=red>Red</Color>", "Red"},
        {"<color=\"#ff0000aa\">quoted</color>", "quoted"},
        {"<#F0A>short</color> and <#FF00AA80>long</color>", "short and long"},
        {"<b>bold</b> stays", "<b>bold</b> stays"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<color=>", "<color=>"},
        {"<#GGG>x", "<#GGG>x"},
        {"<color=red", "<color=red"},
        {"<<color=red>x", "<x"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlainNotificationText::Of(c.text), c.plain) << c.text;
    }
}

TEST(PushNotificationIntentTest, TextFormNamesEveryField) {
    const PushNotificationIntent intent("3", "reminders", "Title", "Body", "data");
    // The whole string is compared, so the blank line after the id and the space before each dot
    // are part of the expected form.
    EXPECT_EQ(
        intent.ToString(),
        "Notification Id : 3\n\n .Channel: reminders\n .Title: Title\n .Body: Body\n .IntentData: data");
}

}  // namespace
}  // namespace corvalla::outside::push_notifications
