/*
 * Builds the surroundings in which push notification tests run: a fixed time zone, a display that
 * only records, a small configuration and a whole project context that stands for one run of the
 * game. Creating a PushNotificationProcess binds the services, installs the notifications and
 * starts the context; destroying it ends the context. The preference file, the clock and the
 * notification center come from the caller, so they can outlast one process and be handed to the
 * next. The time zone must be in place before SetLocalTime or a process is used, since local times
 * are worked out from it.
 */
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/lifetime/Disposer.h"
#include "outside/push_notifications/PushNotificationConfig.h"
#include "outside/push_notifications/PushNotificationInstaller.h"
#include "outside/support/FakeDispatcher.h"
#include "outside/support/RecordingLogger.h"
#include "platform/di/Context.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/notifications/DesktopNotificationCenter.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/time/DateTimeOffset.h"
#include "platform/time/LocalTimeZone.h"
#include "shell/services/preferences/PreferencesService.h"

namespace corvalla::outside::push_notifications::testing {

// Central European time for the test's lifetime: +01:00 in winter, +02:00 from 2026-03-29 02:00
// (clocks jump to 03:00) to 2026-10-25 03:00 (clocks go back to 02:00).
class CentralEuropeanTime {
public:
    CentralEuropeanTime() {
        if (const char* previous = std::getenv("TZ")) {
            // Copied into a string, since the pointer from getenv may no longer be valid once
            // setenv changes the variable.
            previous_ = previous;
        }
        // POSIX offsets count westwards, so CET-1 lies one hour ahead of UTC. M3.5.0 is the last
        // Sunday of March at the default 02:00, and M10.5.0/3 the last Sunday of October at 03:00.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        platform::time::LocalTimeZone::Reload();
    }
    ~CentralEuropeanTime() {
        // An empty previous value is restored as empty, and a variable that was not set is removed
        // again. The zone is reloaded afterwards in both cases.
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        platform::time::LocalTimeZone::Reload();
    }
    // A copy would restore TZ a second time when it is destroyed, possibly in the middle of
    // another test.
    CentralEuropeanTime(const CentralEuropeanTime&) = delete;
    CentralEuropeanTime& operator=(const CentralEuropeanTime&) = delete;

private:
    std::optional<std::string> previous_;
};

// Shows nothing; counts what it was asked to do.
class CountingDisplay final : public platform::notifications::INotificationDisplay {
public:
    bool Show(std::string_view title, std::string_view) override {
        shown.emplace_back(title);
        return true;
    }
    void CloseAll() override { ++closeAlls; }

    std::vector<std::string> shown;
    int closeAlls = 0;
};

// Covers three kinds and leaves IdleCash out, which a test relies on to provoke the error for a
// kind without texts. Two of the texts carry colour markers so that their removal can be seen on
// the planned notifications.
inline std::shared_ptr<PushNotificationConfig> MakeConfig() {
    return std::make_shared<PushNotificationConfig>(
        "reminders", "Reminders", "Come back to your restaurant", "", "",
        std::vector<NotificationContent>{
            {PushNotificationType::Day1, "Your guests miss you", "<color=#FFD700>Tables</color> are waiting"},
            {PushNotificationType::MaxIdleCash, "The till is full", "Collect <#FF0>your</color> cash"},
            {PushNotificationType::Test, "Test", "A test"},
        });
}

// One run of the game as the push notifications see it: the project context with the
// notification bindings over a preference file that outlives the run, the device's notification
// service (or none), and a wall clock in the test's hands. The context starts at once.
class PushNotificationProcess {
public:
    // center null: the game has no notification service.
    PushNotificationProcess(const std::filesystem::path& preferencesFile,
                            std::shared_ptr<platform::rx::ManualScheduler> scheduler,
                            std::shared_ptr<platform::notifications::INotificationCenter> center)
        : scheduler_(std::move(scheduler)),
          store_(std::make_shared<platform::engine::PreferenceStore>(
              preferencesFile, std::make_shared<platform::engine::NullLogSink>())),
          preferences_(std::make_shared<shell::services::preferences::PreferencesService>(store_)),
          context_(platform::di::Context::CreateRoot("Project")) {
        // The bindings come before Install and Start, because the schedulers already plan
        // reminders while the context starts and need the logger, clock, preferences and
        // configuration by then.
        context_->Bind<foundation::logging::ILogger>().FromInstance(logger);
        context_->Bind<foundation::events::IDispatcher>().FromInstance(dispatcher);
        context_->Bind<platform::rx::IScheduler>().FromInstance(scheduler_);
        context_->Bind<shell::services::preferences::IPreferences>().FromInstance(preferences_);
        context_->Bind<IPushNotificationConfig>().FromInstance(MakeConfig());
        context_->Bind<foundation::lifetime::IDisposer>().FromInstance(
            std::make_shared<foundation::lifetime::Disposer>(
                logger, foundation::lifetime::DisposerType::Project, ""));
        // The center is bound only when there is one. Its absence is what makes the installed
        // services fall back to the connection that does nothing.
        if (center) {
            context_->Bind<platform::notifications::INotificationCenter>().FromInstance(center);
        }
        context_->Install<PushNotificationInstaller>();
        context_->Start();
    }
    ~PushNotificationProcess() { context_->End(); }
    PushNotificationProcess(const PushNotificationProcess&) = delete;
    PushNotificationProcess& operator=(const PushNotificationProcess&) = delete;

    template <class T>
    std::shared_ptr<T> Get() {
        return context_->Resolve<T>();
    }
    std::string Cache() const { return preferences_->PushNotificationCache(); }

    // Each process has its own logger and dispatcher, so error counts start at zero with every
    // run. They are declared ahead of the context and are therefore still alive when it is torn
    // down.
    std::shared_ptr<outside::testing::RecordingLogger> logger =
        std::make_shared<outside::testing::RecordingLogger>();
    std::shared_ptr<outside::testing::FakeDispatcher> dispatcher =
        std::make_shared<outside::testing::FakeDispatcher>();

private:
    std::shared_ptr<platform::rx::ManualScheduler> scheduler_;
    // The store has to precede the preferences service, whose initialiser takes it.
    std::shared_ptr<platform::engine::PreferenceStore> store_;
    std::shared_ptr<shell::services::preferences::PreferencesService> preferences_;
    std::shared_ptr<platform::di::Context> context_;
};

// The wall clock set to a local wall-clock time of the test's zone.
inline void SetLocalTime(platform::rx::ManualScheduler& scheduler,
                         const platform::time::DateTime& wallClock) {
    // The scheduler's clock is in UTC, so the local time is given its offset first and then
    // converted: 2026-06-10 10:00 in this zone has +02:00 and becomes 08:00 UTC.
    scheduler.SetNow(
        platform::time::DateTimeOffset::FromLocalWallClock(wallClock).UtcDateTime().ToTimePoint());
}

}  // namespace corvalla::outside::push_notifications::testing
