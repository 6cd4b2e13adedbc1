#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/notifications/DesktopNotificationCenter.h"
#include "platform/notifications/DesktopNotificationDisplay.h"

namespace corvalla::platform::notifications {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FakeDisplay final : public INotificationDisplay {
public:
    bool Show(std::string_view title, std::string_view text) override {
        shown.push_back(std::string(title) + "|" + std::string(text));
        return accepts;
    }
    void CloseAll() override { ++closeAlls; }

    bool accepts = true;
    std::vector<std::string> shown;
    int closeAlls = 0;
};

class DesktopNotificationCenterTest : public ::testing::Test {
protected:
    DesktopNotificationCenterTest() { center.RegisterChannel({"reminders", "Reminders", {}, "Come back"}); }

    int Send(const std::string& title, std::chrono::minutes fireIn) {
        return center.Send("reminders", LocalNotification{title, title + " text", start + fireIn, "data"});
    }
    std::vector<int> PlannedIds() const {
        std::vector<int> ids;
        for (const auto& planned : center.Planned()) {
            ids.push_back(planned.id);
        }
        return ids;
    }

    const std::chrono::system_clock::time_point start{std::chrono::seconds(1'780'000'000)};
    std::shared_ptr<FakeDisplay> display = std::make_shared<FakeDisplay>();
    std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();
    DesktopNotificationCenter center{display, log};
};

TEST_F(DesktopNotificationCenterTest, HandsOutIdsInTurnAndCancelsOnlyWhatIsPlanned) {
    EXPECT_EQ(Send("a", 10min), 1);
    EXPECT_EQ(Send("b", 20min), 2);
    EXPECT_EQ(Send("c", 30min), 3);
    center.Cancel(2);
    center.Cancel(2);
    center.Cancel(99);
    EXPECT_THAT(PlannedIds(), ElementsAre(1, 3));
    EXPECT_EQ(Send("d", 5min), 4);
    EXPECT_THROW(center.Send("news", LocalNotification{"x", "y", start, ""}), core::InvalidOperationError);

    center.RegisterChannel({"reminders", "Renamed", NotificationImportance::High, ""});
    ASSERT_EQ(center.Channels().size(), 1U);
    EXPECT_EQ(center.Channels()[0].name, "Renamed");
}

TEST_F(DesktopNotificationCenterTest, DueNotificationsShowOnlyInTheBackgroundAndAreReportedAlways) {
    std::vector<int> received;
    center.SetReceivedCallback([&](const DeliveredNotification& n) {
        EXPECT_EQ(n.channelId, "reminders");
        EXPECT_EQ(n.intentData, "data");
        received.push_back(n.id);
    });
    Send("late", 30min);
    Send("early", 10min);
    Send("later", 60min);
    Send("foreground", 5min);

    center.DeliverDue(start + 5min, false);
    EXPECT_THAT(received, ElementsAre(4));
    EXPECT_THAT(display->shown, IsEmpty());
    EXPECT_THAT(center.Displayed(), IsEmpty());

    center.DeliverDue(start + 30min, true);
    EXPECT_THAT(received, ElementsAre(4, 2, 1));
    EXPECT_THAT(display->shown, ElementsAre("early|early text", "late|late text"));
    ASSERT_EQ(center.Displayed().size(), 2U);
    EXPECT_THAT(PlannedIds(), ElementsAre(3));

    // A delivered one cannot be cancelled any more; clearing the list keeps what is planned.
    center.Cancel(1);
    center.CancelAllDisplayed();
    EXPECT_THAT(center.Displayed(), IsEmpty());
    EXPECT_EQ(display->closeAlls, 1);
    EXPECT_THAT(PlannedIds(), ElementsAre(3));
    EXPECT_FALSE(center.LastOpeningNotification().has_value());
}

TEST_F(DesktopNotificationCenterTest, ARefusedNotificationIsLoggedAndTheRestStillArrive) {
    display->accepts = false;
    Send("a", 1min);
    Send("b", 2min);
    center.DeliverDue(start + 2min, true);
    EXPECT_EQ(display->shown.size(), 2U);
    EXPECT_TRUE(log->Contains("Notification 1 could not be shown", engine::LogLevel::Warning));

    DesktopNotificationCenter headless(nullptr, log);
    headless.RegisterChannel({"reminders", "Reminders", {}, ""});
    headless.Send("reminders", LocalNotification{"a", "b", start, ""});
    headless.DeliverDue(start, true);
    headless.CancelAllDisplayed();
    EXPECT_TRUE(headless.Planned().empty());
}

TEST(DesktopNotificationDisplayTest, WithoutASessionBusThereIsNoDisplay) {
    auto keep = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto address = keep("DBUS_SESSION_BUS_ADDRESS");
    const auto runtime = keep("XDG_RUNTIME_DIR");
    const auto empty = std::filesystem::temp_directory_path() / "corvalla-no-bus";
    std::filesystem::create_directories(empty);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", empty.c_str(), 1);

    auto log = std::make_shared<engine::MemoryLogSink>();
    EXPECT_EQ(DesktopNotificationDisplay::TryCreate("Corvalla", log), nullptr);
    EXPECT_TRUE(log->Contains("No session bus"));

    auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    };
    restore("DBUS_SESSION_BUS_ADDRESS", address);
    restore("XDG_RUNTIME_DIR", runtime);
}

}  // namespace
}  // namespace corvalla::platform::notifications
