/*
 * Checks that the reminders of a headless game stay planned through a pause. The test sets
 * Berlin's time rules, starts the game, pauses it for an hour and compares the preference file
 * with the planned list. CacheOnDisk opens a store of its own, so it sees what reached the file
 * and not what the running game holds in memory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/GameHarness.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/time/DateTimeOffset.h"
#include "platform/time/LocalTimeZone.h"
#include "shell/services/scenes/SceneIndex.h"

namespace corvalla::app {
namespace {

using namespace std::chrono_literals;
using platform::time::DateTime;
using platform::time::DateTimeOffset;
using shell::services::scenes::SceneIndex;

const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// Sets the zone of the whole process for the lifetime of the object, then puts back the former
// value or removes the variable if there was none, so later tests see the zone they would have
// had.
class CentralEuropeanTime {
public:
    CentralEuropeanTime() {
        // Copied into a string because setenv may invalidate the pointer that getenv returned.
        if (const char* previous = std::getenv("TZ")) {
            previous_ = previous;
        }
        // POSIX notation counts west of Greenwich as positive, so CET-1 is one hour ahead of UTC.
        // Summer time runs from the last Sunday of March to the last Sunday of October, which
        // makes June two hours ahead.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        platform::time::LocalTimeZone::Reload();
    }
    ~CentralEuropeanTime() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        platform::time::LocalTimeZone::Reload();
    }

private:
    std::optional<std::string> previous_;
};

// The cache as a new process would read it from the preference file: type -> {id, fire time}.
std::map<int, std::pair<std::string, std::string>> CacheOnDisk(const std::filesystem::path& directory) {
    platform::engine::PreferenceStore store(directory / "preferences.json",
                                            std::make_shared<platform::engine::NullLogSink>());
    std::map<int, std::pair<std::string, std::string>> entries;
    for (const auto& entry :
         nlohmann::json::parse(store.GetString("PushNotifications.ScheduleCache", "[]"))) {
        // A second entry of the same type would replace the first, so the map's size counts types.
        entries[entry.at("NotificationType").get<int>()] = {entry.at("NotificationId").get<std::string>(),
                                                            entry.at("FireTime").get<std::string>()};
    }
    return entries;
}

// 2025-06-01 12:00 UTC is 14:00 in Berlin. The game plans its reminders as it starts; an hour in
// the background and back replans the max-idle-cash one and clears the desktop's list.
TEST(PushNotificationGameTest, AHeadlessGameThatPausesKeepsItsRemindersInTheCache) {
    // Declared first, so it is set before the game starts and restored after the game is
    // destroyed.
    CentralEuropeanTime zone;
    foundation::savegame::testing::TempDirectory directory;
    testing::HarnessOptions options;
    options.directory = directory.Path();
    testing::GameHarness game(options);
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    const DateTimeOffset started = DateTimeOffset::LocalAt(game.WallNow());

    game.engine->SetPaused(true);
    game.RunFrames(2);
    // The clock jumps while the game is paused, so the hour counts as time away; the frames around
    // it let the game handle the pause and the return.
    game.scheduler->AdvanceWallClock(1h);
    game.engine->SetPaused(false);
    game.RunFrames(2);
    const DateTimeOffset returned = DateTimeOffset::LocalAt(game.WallNow());

    const auto cache = CacheOnDisk(directory.Path());
    ASSERT_EQ(cache.size(), 2U);
    EXPECT_EQ(cache.at(100).second, started.AddLocalDays(1).ToIsoString());
    EXPECT_EQ(cache.at(201).second,
              returned.AddElapsed(platform::time::TimeSpan::FromHours(4)).ToIsoString());
    // The first 16 characters end at the minute, so seconds spent on loading don't matter. A local
    // day later is again 14:00.
    EXPECT_EQ(cache.at(100).second.substr(0, 16), "2025-06-02T14:00");
    std::vector<std::string> planned;
    for (const auto& notification : game.notifications->Planned()) {
        planned.push_back(std::to_string(notification.id));
    }
    // Ids in the list and in the cache must agree exactly, so a reminder left over from before the
    // replanning would fail here.
    EXPECT_THAT(planned, ::testing::UnorderedElementsAre(cache.at(100).first, cache.at(201).first));
    EXPECT_THAT(game.log->errors, ::testing::IsEmpty());
    game.Quit();
}

}  // namespace
}  // namespace corvalla::app
