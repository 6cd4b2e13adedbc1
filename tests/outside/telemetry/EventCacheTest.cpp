/*
 * Tests the event cache against real files: one JSON event per line, with a backup of the file as
 * it was before a rewrite. ProcessEvents hands each event to a callback with two actions, and the
 * event stays in flight until one of them is called. The tests look at both sides, the lines on
 * disk and the events handed out, and count log entries to see what was dropped. The fixture gives
 * each test its own folder and a fresh logger.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "outside/support/RecordingDataPlatformLogger.h"
#include "outside/telemetry/DataPlatformConfig.h"
#include "outside/telemetry/EventCache.h"
#include "platform/core/Errors.h"

namespace corvalla::outside::telemetry {
namespace {

namespace fs = std::filesystem;
using Level = testing::RecordingDataPlatformLogger::Level;

class EventCacheTest : public ::testing::Test {
protected:
    EventCacheTest() {
        folder =
            fs::temp_directory_path() / ("corvalla-cache-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left behind.
        fs::remove_all(folder);
        fs::create_directories(folder);
        cache = Make(10);
    }
    ~EventCacheTest() override { fs::remove_all(folder); }

    // Each cache made here uses the same file and the same logger, so a second one acts as a
    // restart over the first one's data while the log counts carry on.
    std::shared_ptr<EventCache> Make(std::size_t maxEvents, std::size_t maxLine = 4096) {
        return std::make_shared<EventCache>(folder / "events.jsonl", logger, maxEvents, maxLine);
    }
    // The sequence number is what the tests recognise an event by; it also serves as the payload
    // value.
    static EventDto Event(int sequence) {
        return EventDto("IngameDayPassed", platform::time::DateTime(2025, 1, 1), {{"Days", sequence}},
                        sequence);
    }
    std::vector<std::string> Lines(const fs::path& file) const {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // The cached events in file order, as the processor receives them; none stays in flight.
    std::vector<std::int64_t> Sequences() {
        std::vector<std::int64_t> sequences;
        cache->ProcessEvents(
            [&](const EventDto& e, IEventCache::EventAction, IEventCache::EventAction onError) {
                sequences.push_back(e.SequenceNumber);
                // The error action ends the flight but leaves the event in the file, so this
                // helper can be called repeatedly. Without it a second call on the same cache
                // would hand out nothing.
                onError(e);
            });
        return sequences;
    }

    fs::path folder;
    std::shared_ptr<testing::RecordingDataPlatformLogger> logger =
        std::make_shared<testing::RecordingDataPlatformLogger>();
    std::shared_ptr<EventCache> cache;
};

TEST_F(EventCacheTest, LinesKeepTheirOrderAnUpdateReplacesInPlaceAndTheLastDeleteRemovesTheFile) {
    const EventDto first = Event(0);
    cache->AddOrUpdate(first);
    ASSERT_EQ(Lines(cache->Path()).size(), 1u);
    cache->AddOrUpdate(Event(1));
    // The copy keeps the event id, which is what makes the next call an update instead of a third
    // line.
    EventDto retried = first;
    retried.AmountOfSentRetries = 1;
    cache->AddOrUpdate(retried);
    const auto lines = Lines(cache->Path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(EventDto::FromJson(EventDto::Json::parse(lines[0])).AmountOfSentRetries, 1)
        << "replaced in place";
    EXPECT_EQ(Lines(cache->BackupPath()).size(), 2u) << "the file before the last rewrite";

    // Each success deletes its event while the walk is still going on; the second one leaves
    // nothing to keep.
    cache->ProcessEvents([](const EventDto& e, IEventCache::EventAction onSuccess, IEventCache::EventAction) {
        onSuccess(e);
    });
    EXPECT_FALSE(fs::exists(cache->Path()));
    EXPECT_TRUE(fs::exists(cache->BackupPath())) << "the backup stays";
}

TEST_F(EventCacheTest, DamagedLinesCostOnlyThemselvesAndGoAtTheNextRewrite) {
    const EventDto a = Event(0);
    const EventDto b = Event(1);
    {
        // The inner block closes the stream, so that the whole text is on disk before the cache
        // reads it. It makes six lines, of which only the first and the last are good; the long
        // one has 5000 characters against the default bound of 4096.
        std::ofstream out(cache->Path());
        out << a.Serialize() << "\r\n"
            << "not json at all\n"
            << a.Serialize() << "\n"  // the same id twice: the first counts
            << "\n"
            << std::string(5000, '{') << "\n"  // above the line bound
            << b.Serialize();                  // no final line break
    }
    std::vector<std::int64_t> handed;
    cache->ProcessEvents([&](const EventDto& e, IEventCache::EventAction, IEventCache::EventAction) {
        handed.push_back(e.SequenceNumber);
    });
    EXPECT_EQ(handed, (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(logger->Count(Level::Critical), 4u) << "bad, duplicate, empty, and one line for the long one";
    EXPECT_TRUE(logger->Contains("possible data corruption", Level::Critical));
    EXPECT_EQ(Lines(cache->Path()).size(), 2u) << "dropped by the rewrite";
    EXPECT_EQ(Lines(cache->BackupPath()).size(), 6u) << "kept in the backup";

    // Neither action was called above, so both events are still in flight in the old object. A new
    // one starts with none in flight, and a clean file adds no entries to the log.
    cache = Make(10);  // the next start reads a sound file
    EXPECT_EQ(Sequences(), (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(logger->Count(Level::Critical), 4u);
}

TEST_F(EventCacheTest, AnEventInFlightIsNotHandedOutAgainAndLeavesFlightWhateverHappens) {
    cache->AddOrUpdate(Event(0));
    IEventCache::EventAction success;
    EventDto inFlight;
    cache->ProcessEvents(
        [&](const EventDto& e, IEventCache::EventAction onSuccess, IEventCache::EventAction) {
            inFlight = e;
            // Keeps the action beyond the walk, as a send that is still running would.
            success = onSuccess;
        });
    ASSERT_TRUE(cache->IsInFlight(inFlight.EventId));
    cache->AddOrUpdate(Event(1));
    std::vector<std::int64_t> handed;
    cache->ProcessEvents([&](const EventDto& e, IEventCache::EventAction, IEventCache::EventAction) {
        handed.push_back(e.SequenceNumber);
    });
    EXPECT_EQ(handed, (std::vector<std::int64_t>{1}));

    // A delete that fails after the success (the file cannot be read) still ends the flight.
    fs::remove(cache->Path());
    // A folder in the file's place makes the read fail, which forces the error inside the delete.
    fs::create_directory(cache->Path());
    EXPECT_THROW(success(inFlight), std::exception);
    EXPECT_FALSE(cache->IsInFlight(inFlight.EventId));
}

TEST_F(EventCacheTest, AFullCacheDropsTheOldestWithOneErrorAndAnOverlongEventIsRefused) {
    cache = Make(3, 2048);
    // With room for three, adding event 3 drops 0 and adding event 4 drops 1, hence two errors and
    // 2, 3, 4 left.
    for (int i = 0; i < 5; ++i) {
        cache->AddOrUpdate(Event(i));
    }
    EXPECT_EQ(Sequences(), (std::vector<std::int64_t>{2, 3, 4}));
    EXPECT_EQ(logger->Count(Level::Error), 2u) << "one per event that made room";

    EventDto huge = Event(9);
    huge.Payload = {{"Text", std::string(4000, 'x')}};
    cache->AddOrUpdate(huge);
    // The full cache lost nothing to the overlong event: it is refused before any room is made for
    // it.
    EXPECT_EQ(Sequences(), (std::vector<std::int64_t>{2, 3, 4}));
    EXPECT_TRUE(logger->Contains("is not cached", Level::Critical));
}

// The cache gets a joined path and can only refuse one that ends in no usable file name. The
// configuration still holds the bare name, so it can also refuse separators, a backslash and a
// line break.
TEST_F(EventCacheTest, TheFileNameMustBePlain) {
    for (const char* name : {"..", ""}) {
        EXPECT_THROW(EventCache(folder / name, logger, 10, 4096), platform::core::ArgumentOutOfRangeError)
            << name;
    }
    for (const char* name : {"../events.jsonl", "..", "sub/events", "", "a\\b", "line\nbreak"}) {
        DataPlatformConfig config;
        config.EventCacheFileName = name;
        EXPECT_THROW(config.Validate(), platform::core::ArgumentOutOfRangeError) << name;
    }
}

}  // namespace
}  // namespace corvalla::outside::telemetry
