/*
 * Checks when a savegame is saved, what reaches the disk and what is logged when a save fails,
 * with a hand-moved clock and a fake dispatcher in place of real time and real pauses. SaveRig
 * builds the chain from scheduler to saver to file writer over a temporary directory, and its
 * Start takes the savers before a test triggers anything. Recording savers and the rig's
 * before-saving listener append to one shared event list, so the order of signals and saves can be
 * compared. Timed saves may still be writing in the background when the clock call returns, which
 * is what Settle is for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "foundation/events/IDispatcher.h"
#include "foundation/events/RecordingLogger.h"
#include "foundation/lifetime/Disposer.h"
#include "foundation/savegame/LocalSavegameFetcher.h"
#include "foundation/savegame/LocalSavegameFileWriter.h"
#include "foundation/savegame/LocalSaver.h"
#include "foundation/savegame/MigrationObjectCreator.h"
#include "foundation/savegame/MigrationService.h"
#include "foundation/savegame/SavegameFetcherUtility.h"
#include "foundation/savegame/SavegameLoader.h"
#include "foundation/savegame/SavegameScheduler.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/engine/BackgroundFileWriter.h"
#include "platform/engine/FileSystem.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/rx/Subject.h"

namespace corvalla::foundation::savegame {
namespace {

using namespace std::chrono_literals;
using logging::LogLevel;
using platform::rx::Observable;
using platform::rx::Subject;
using platform::rx::Unit;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::TestSavegame;

class FakeDispatcher final : public events::IDispatcher {
public:
    Observable<bool> OnPauseChanged() const override { return platform::rx::AsObservable(pauseChanged); }
    Observable<Unit> OnPauseEnter() const override { return platform::rx::AsObservable(pauseEnter); }
    Observable<Unit> OnPauseLeave() const override { return platform::rx::AsObservable(pauseLeave); }
    Observable<Unit> OnQuit() const override { return platform::rx::AsObservable(quit); }
    // The three per-frame streams share one subject, so a single OnNext on frames reaches the
    // subscribers of all of them.
    Observable<Unit> EveryFrame() const override { return platform::rx::AsObservable(frames); }
    Observable<Unit> EveryLateFrame() const override { return platform::rx::AsObservable(frames); }
    Observable<Unit> EveryFixedStep() const override { return platform::rx::AsObservable(frames); }

    // Sends the changed flag first and the enter signal second. A scheduler that saved on both
    // would show up as doubled entries in the event lists.
    void Pause() {
        pauseChanged.OnNext(true);
        pauseEnter.OnNext(Unit{});
    }
    void Resume() {
        pauseChanged.OnNext(false);
        pauseLeave.OnNext(Unit{});
    }

    Subject<bool> pauseChanged;
    Subject<Unit> pauseEnter, pauseLeave, quit, frames;
};

// Notes "<name>:<id>@<stamp>" for every savegame it is asked to save.
class RecordingSaver final : public ISavegameSaver {
public:
    // Takes the interval unchecked, zero included, which lets a test hand the scheduler a bad one.
    // The event list is held by reference and must outlive the saver.
    RecordingSaver(std::string name, int intervalSeconds, std::vector<std::string>& events,
                   std::shared_ptr<ISavegameSaver> inner = nullptr)
        : name_(std::move(name)),
          intervalSeconds_(intervalSeconds),
          events_(events),
          inner_(std::move(inner)) {}

    void Save(const ISavegame& data) override {
        const auto& game = dynamic_cast<const TestSavegame&>(data);
        // Noted before the inner save runs, so an attempt that throws further down still leaves
        // its entry.
        events_.push_back(name_ + ":" + game.id + "@" + std::to_string(game.stamp));
        if (inner_) {
            inner_->Save(data);
        }
    }
    platform::time::TimeSpan Interval() const override {
        return platform::time::TimeSpan::FromTicks(intervalSeconds_ *
                                                   platform::time::TimeSpan::TicksPerSecond);
    }
    void Flush() override {
        // Passed on so that flushing this saver also waits for the wrapped file saver; without an
        // inner saver there is nothing to wait for.
        if (inner_) {
            inner_->Flush();
        }
    }

private:
    std::string name_;
    int intervalSeconds_;
    std::vector<std::string>& events_;
    std::shared_ptr<ISavegameSaver> inner_;
};

// Puts another savegame in place while it writes the one it was given (as a cheat may from a saver
// or a before-saving listener), then reads the given one again, noting whether it was still alive.
class ReplacingSaver final : public ISavegameSaver {
public:
    ReplacingSaver(std::vector<std::string>& events, std::weak_ptr<TestSavegame> watched)
        : events_(events), watched_(std::move(watched)) {}

    void Save(const ISavegame& data) override {
        const auto& game = dynamic_cast<const TestSavegame&>(data);
        events_.push_back("R:" + game.id + " begins");
        if (replacer && replacement) {
            // The exchange empties replacement before the call starts. ReplaceSavegame saves the
            // new savegame at once and so enters this method again; the nested run finds
            // replacement null and goes straight to its end entry instead of replacing a second
            // time.
            replacer->ReplaceSavegame(std::exchange(replacement, nullptr));
            watchedAliveAfterReplacement = !watched_.expired();
            if (!watchedAliveAfterReplacement) {
                return;  // the savegame being written is gone: reading it now would be undefined
            }
        }
        // The reference still points to the savegame passed in, not to the new one, so this read
        // needs someone to have kept the old one alive. With "first" at stamp 3 it notes
        // "R:first@3 ends" although "second" is current by then.
        events_.push_back("R:" + game.id + "@" + std::to_string(game.stamp) + " ends");
    }
    platform::time::TimeSpan Interval() const override { return platform::time::TimeSpan::FromSeconds(5); }

    ISavegameReplacerService* replacer = nullptr;
    std::shared_ptr<ISavegame> replacement;
    bool watchedAliveAfterReplacement = false;

private:
    std::vector<std::string>& events_;
    std::weak_ptr<TestSavegame> watched_;
};

// A savegame scene's worth of saving: the scheduler over a savegame whose stamp a before-saving
// listener moves on by one each time (as the application-time record does with the clock).
struct SaveRig {
    // The default member initializers have run before this body, so directory, parser, fileWriter
    // and logger exist when paths and writer are built from them. A given directory replaces the
    // rig's own and is not created here.
    explicit SaveRig(std::filesystem::path saveDirectory = {}) {
        paths = std::make_shared<testing::FixedPathProvider>(saveDirectory.empty() ? directory.Path()
                                                                                   : saveDirectory);
        writer = std::make_shared<LocalSavegameFileWriter>(parser, paths, fileWriter, logger);
    }
    // Ends the subscriptions while all members are still whole, because the listener from Start
    // captures this and writes to events and stamps.
    ~SaveRig() { bag->Dispose(); }

    // Each call makes a new LocalSaver, but they share the rig's one writer and therefore the same
    // file.
    std::shared_ptr<ISavegameSaver> FileSaver(int intervalSeconds = 5) const {
        return std::make_shared<LocalSaver>(writer, intervalSeconds);
    }

    // The rig keeps its own share of the savegame it passes on, so that savegame survives a
    // replacement. A test about the savegame's lifetime has to build its scheduler by hand
    // instead.
    SavegameScheduler& Start(std::vector<std::shared_ptr<ISavegameSaver>> savers) {
        saving = std::make_unique<SavegameScheduler>(std::move(savers), savegame, dispatcher, bag, scheduler,
                                                     logger);
        // The listener copies the pointer now and goes on stamping the first savegame after a
        // replacement. That is why a new savegame given with stamp 77 is saved as 77, while the
        // old one moves from 0 to 1.
        bag->Add(saving->OnBeforeSaving().Subscribe([this, stamped = savegame](const Unit&) {
            events.push_back("signal");
            stamped->stamp = ++stamps;
        }));
        return *saving;
    }

    // Reads the file back through the whole load chain.
    std::shared_ptr<TestSavegame> Load() const {
        // Version 1 is what TestSavegameParser writes, and no migrations are supplied, so the file
        // is expected to load as it stands.
        auto version = std::make_shared<testing::FixedVersionProvider>(1);
        SavegameLoader loader(
            version, std::make_shared<MigrationObjectCreator>(),
            std::make_shared<MigrationService>(std::vector<std::shared_ptr<IMigration>>{}, version));
        LocalSavegameFetcher fetcher(std::make_shared<SavegameFetcherUtility>(), paths);
        std::shared_ptr<TestSavegame> loaded;
        // The callbacks write to locals by reference and the result is returned right after, so
        // this relies on the promise settling within Then. A load error fails the test and leaves
        // the result null.
        loader.LoadSavegame(fetcher)->Then(
            [&](const SavegameJsonObject& json) {
                loaded = parser->FromJson<TestSavegame>(json.JsonString());
            },
            [](const LoadErrorPtr& error) { ADD_FAILURE() << error->Text(); });
        return loaded;
    }

    // Lets the writes asked for so far reach the disk and their failures the log.
    void Settle() const { writer->Flush(); }

    std::filesystem::path File() const { return paths->GetCompleteInternalPath(); }
    std::string FileText() const {
        return platform::engine::FileSystem::ReadAllText(File()).ValueOr("<none>");
    }
    std::vector<std::string> Errors() const { return logger->Texts(LogLevel::Error); }

    // Declared first and so destroyed last: the directory is removed after the rig has let go of
    // the members that write into it.
    testing::TempDirectory directory;
    std::shared_ptr<testing::FixedPathProvider> paths;
    std::shared_ptr<testing::TestSavegameParser> parser = std::make_shared<testing::TestSavegameParser>();
    // The order of these members matters, since fileWriter takes mainThread and bag takes logger
    // in their initializers.
    std::shared_ptr<platform::engine::MainThreadQueue> mainThread =
        std::make_shared<platform::engine::MainThreadQueue>(std::make_shared<platform::engine::ErrorBoundary>());
    std::shared_ptr<platform::engine::BackgroundFileWriter> fileWriter =
        std::make_shared<platform::engine::BackgroundFileWriter>(mainThread);
    std::shared_ptr<LocalSavegameFileWriter> writer;
    std::shared_ptr<platform::rx::ManualScheduler> scheduler =
        std::make_shared<platform::rx::ManualScheduler>();
    std::shared_ptr<FakeDispatcher> dispatcher = std::make_shared<FakeDispatcher>();
    std::shared_ptr<foundation::testing::RecordingLogger> logger =
        std::make_shared<foundation::testing::RecordingLogger>();
    std::shared_ptr<lifetime::Disposer> bag =
        std::make_shared<lifetime::Disposer>(logger, lifetime::DisposerType::Savegame, "test");
    std::shared_ptr<TestSavegame> savegame = std::make_shared<TestSavegame>("first", 0, 10.0);
    std::unique_ptr<SavegameScheduler> saving;
    std::vector<std::string> events;
    // Raised before use, so the first full save stamps 1 and a savegame still at 0 has never been
    // signalled.
    int stamps = 0;
};

// An empty expected list means that the action must not save or signal at all.
struct MomentCase {
    const char* name;
    std::function<void(SaveRig&)> act;
    std::vector<std::string> expected;
};

TEST(SavegameSchedulerTest, SavesAtItsMomentsWithTheSignalOnlyBeforeFullSaves) {
    const std::vector<MomentCase> cases = {
        {"pause", [](SaveRig& rig) { rig.dispatcher->Pause(); }, {"signal", "A:first@1", "B:first@1"}},
        {"quit",
         [](SaveRig& rig) { rig.dispatcher->quit.OnNext(Unit{}); },
         {"signal", "A:first@1", "B:first@1"}},
        {"resume", [](SaveRig& rig) { rig.dispatcher->Resume(); }, {}},
        // The signal stamps the savegame being replaced; the new one is written as it was given.
        {"replacement",
         [](SaveRig& rig) { rig.saving->ReplaceSavegame(std::make_shared<TestSavegame>("second", 77, 1.0)); },
         {"signal", "A:second@77", "B:second@77"}},
        {"just under 5 s", [](SaveRig& rig) { rig.scheduler->AdvanceScaled(4999ms); }, {}},
        {"5 s", [](SaveRig& rig) { rig.scheduler->AdvanceScaled(5s); }, {"A:first@0"}},
        {"10 s",
         [](SaveRig& rig) { rig.scheduler->AdvanceScaled(10s); },
         {"A:first@0", "B:first@0", "A:first@0"}},
        {"wall clock only", [](SaveRig& rig) { rig.scheduler->AdvanceWallClock(1h); }, {}},
        {"after the bag ended",
         [](SaveRig& rig) {
             // Disposing the bag must cut both the dispatcher subscriptions and the timers:
             // neither the pause nor a minute, long enough for twelve saves by A, may add an
             // entry.
             rig.bag->Dispose();
             rig.dispatcher->Pause();
             rig.scheduler->AdvanceScaled(1min);
         },
         {}},
    };
    for (const MomentCase& moment : cases) {
        SCOPED_TRACE(moment.name);
        SaveRig rig;
        // Different intervals show whose timer fired. Within 10 s A is due at 5 and 10 and B at 7,
        // hence A, B, A, and with no signal in between the stamp stays 0.
        rig.Start({std::make_shared<RecordingSaver>("A", 5, rig.events),
                   std::make_shared<RecordingSaver>("B", 7, rig.events)});
        moment.act(rig);
        EXPECT_THAT(rig.events, ElementsAreArray(moment.expected));
        // The rig still holds the first savegame even in the replacement case, so 1 means exactly
        // one signal and 0 means none.
        EXPECT_EQ(rig.savegame->stamp, moment.expected.empty() || moment.expected[0] != "signal" ? 0 : 1);
    }
}

TEST(SavegameSchedulerTest, AFailingSaveIsLoggedWhileTheOtherSaversAndTheTimersGoOn) {
    testing::TempDirectory blocked;
    // A plain file used as a parent makes creating the directory fail. The stream is a temporary
    // that closes at the end of this statement, so the file is in place before any save is tried.
    std::ofstream(blocked.Path() / "not-a-directory") << "x";  // the savegame directory cannot be made here
    SaveRig rig(blocked.Path() / "not-a-directory" / "saves");
    // Only lends its file saver and directory to B; its own scheduler is never started.
    SaveRig good;
    rig.Start({std::make_shared<RecordingSaver>("A", 5, rig.events, rig.FileSaver()),
               std::make_shared<RecordingSaver>("B", 5, rig.events, good.FileSaver())});
    // Joins the stamping listener that Start added. The stamp of 1 in the entries below shows that
    // the throw here doesn't undo that listener's work.
    rig.bag->Add(
        rig.saving->OnBeforeSaving().Subscribe([](const Unit&) { throw std::runtime_error("listener"); }));

    // The pause and the timers at 5 s and 10 s give three rounds of A and B but one signal. That
    // makes one listener error and three from A, four in all, with none from B.
    rig.dispatcher->Pause();
    rig.scheduler->AdvanceScaled(10s);
    EXPECT_THAT(rig.events, ElementsAre("signal", "A:first@1", "B:first@1", "A:first@1", "B:first@1",
                                        "A:first@1", "B:first@1"));
    const auto errors = rig.Errors();
    ASSERT_EQ(errors.size(), 4U);
    EXPECT_THAT(errors[0],
                HasSubstr("A before-saving listener failed; the savegame is saved anyway. | listener"));
    // Skips the listener's error at index 0. The text names RecordingSaver, the saver the
    // scheduler was given, not the LocalSaver inside it.
    for (std::size_t i = 1; i < errors.size(); ++i) {
        EXPECT_THAT(
            errors[i],
            HasSubstr("RecordingSaver couldn't save the savegame; the file keeps its last saved state."));
        EXPECT_THAT(errors[i], HasSubstr("Couldn't create directory"));
    }
    // B's three saves all carried stamp 1, so the value holds whichever of them is on disk.
    EXPECT_EQ(good.Load()->stamp, 1);
}

TEST(SavegameSchedulerTest, TheFileIsWrittenWholeAndTheTimedSaveKeepsTheStamp) {
    testing::TempDirectory root;
    SaveRig rig(root.Path() / "missing" / "saves");
    rig.Start({rig.FileSaver()});

    rig.dispatcher->Pause();  // creates the directory
    // Read without Settle, because the pause itself is expected to wait for the write.
    EXPECT_EQ(rig.FileText(), R"({"Id":"first","Version":1,"Data":{"Stamp":1,"Cash":10.0}})");

    // This filler is longer than the JSON, so overwriting in place without cutting the file short
    // would leave a tail and fail the comparison below.
    std::ofstream(rig.File()) << std::string(500, ' ') << "a much longer file than any savegame";
    rig.savegame->cash = 12.5;
    rig.scheduler->AdvanceScaled(5s);
    rig.savegame->cash = 99.0;  // after the save: the file holds the state of its moment
    rig.Settle();
    EXPECT_EQ(rig.FileText(), R"({"Id":"first","Version":1,"Data":{"Stamp":1,"Cash":12.5}})");
    EXPECT_THAT(rig.Errors(), IsEmpty());
}

TEST(SavegameSchedulerTest, APauseWaitsBoundedForADiskThatDoesNotAnswerAndSaysSo) {
    // A disk that takes nothing until it is let go.
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    // Shared because the write function keeps its own pointer to it and may be blocked in it while
    // the test goes on.
    auto gate = std::make_shared<Gate>();
    SaveRig rig;
    auto stuck = std::make_shared<platform::engine::BackgroundFileWriter>(
        rig.mainThread, [gate](const std::filesystem::path&, std::string_view) {
            std::unique_lock lock(gate->mutex);
            // The condition lets a write that starts after the opening pass at once, and sends a
            // spurious wake-up back to waiting.
            gate->opened.wait(lock, [&] { return gate->open; });
            return platform::engine::FileResult<void>::Success();
        });
    // With a limit of 0 ms the pause gives up at once, so the test needs no real waiting to see
    // the message.
    auto writer = std::make_shared<LocalSavegameFileWriter>(rig.parser, rig.paths, stuck, rig.logger,
                                                            std::chrono::milliseconds(0));
    rig.Start({std::make_shared<LocalSaver>(writer, 5)});

    rig.dispatcher->Pause();
    ASSERT_EQ(rig.Errors().size(), 1U);
    EXPECT_THAT(rig.Errors()[0], HasSubstr("The disk didn't finish writing the savegame within 0 ms"));
    {
        // Set under the mutex, so the blocked thread can't find the gate closed and then miss the
        // notification before it starts to wait.
        std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->opened.notify_all();
    // The hour is a limit the test doesn't expect to reach; true means the write got done. Its
    // late success must not add a second error.
    EXPECT_TRUE(stuck->Flush(std::chrono::hours(1)));
    EXPECT_EQ(rig.Errors().size(), 1U);
}

// Whatever stops a save part way, the file on disk still loads, as the last good save.
struct InterruptionCase {
    const char* name;
    std::function<void(SaveRig&)> interrupt;  // the save of cash 20 that does not get through
    bool logged;                              // a failure the game saw (not a power cut)
};

TEST(SavegameSchedulerTest, ASaveInterruptedAtAnyPointLeavesALoadableSavegame) {
    const auto staged = [](SaveRig& rig) {
        return platform::engine::FileSystem::TemporaryPathFor(rig.File());
    };
    // In the first four cases a real save fails and is logged. The last two run no save: they put
    // a staged file in place by hand, as a power cut would leave it. JSON has no number for NaN or
    // infinity, so such a save must fail rather than replace the good file.
    const std::vector<InterruptionCase> cases = {
        {"serialising fails", [](SaveRig& rig) { rig.parser->failSerialize = true; }, true},
        {"a NaN in a record",
         [](SaveRig& rig) { rig.savegame->cash = std::numeric_limits<double>::quiet_NaN(); }, true},
        {"an infinity in a record",
         [](SaveRig& rig) { rig.savegame->cash = -std::numeric_limits<double>::infinity(); }, true},
        {"the temporary file cannot be made",
         [&](SaveRig& rig) { std::filesystem::create_directories(staged(rig) / "in-the-way"); }, true},
        {"power cut while staging",
         [&](SaveRig& rig) {
             // Half the text is broken JSON, so loading works only if the staged file is ignored.
             // In the next case the staged text is complete and holds cash 20, yet 10 is still the
             // expected result.
             const std::string text = rig.parser->ToJson(*rig.savegame);
             std::ofstream(staged(rig)) << text.substr(0, text.size() / 2);
         },
         false},
        {"power cut before the rename",
         [&](SaveRig& rig) { std::ofstream(staged(rig)) << rig.parser->ToJson(*rig.savegame); }, false},
    };
    for (const InterruptionCase& interruption : cases) {
        SCOPED_TRACE(interruption.name);
        SaveRig rig;
        rig.Start({rig.FileSaver()});
        // The good save, made while cash is still 10.0; that is the value each case must load
        // after its interruption.
        rig.dispatcher->Pause();
        rig.savegame->cash = 20.0;

        interruption.interrupt(rig);
        if (interruption.logged) {
            // Exactly one interval passes, so there is one failed save and one error.
            rig.scheduler->AdvanceScaled(5s);
            rig.Settle();
            EXPECT_EQ(rig.Errors().size(), 1U);
        }
        const auto loaded = rig.Load();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->cash, 10.0);

        // Once the cause is gone, the next save goes through and leaves nothing staged behind.
        rig.parser->failSerialize = false;
        rig.savegame->cash = 30.0;
        // Only the blocking directory is cleared by hand. A staged file from a power cut stays, so
        // the next save has to cope with it and leave nothing at that path.
        if (std::filesystem::is_directory(staged(rig))) {
            std::filesystem::remove_all(staged(rig));
        }
        rig.scheduler->AdvanceScaled(5s);
        rig.Settle();
        EXPECT_EQ(rig.Load()->cash, 30.0);
        EXPECT_FALSE(std::filesystem::exists(staged(rig)));
    }
}

TEST(SavegameSchedulerTest, ASavegameReplacedDuringItsSaveLivesUntilThatSaveEnds) {
    SaveRig rig;
    // Only the scheduler holds the first savegame, so the replacement lets go of its last owner.
    auto first = std::make_shared<TestSavegame>("first", 3, 10.0);
    const std::weak_ptr<TestSavegame> watched = first;
    auto replacing = std::make_shared<ReplacingSaver>(rig.events, watched);
    // Built without Start, which would keep a second owner and add the stamping listener; so there
    // are no "signal" entries and the stamps stay 3 and 8. Moving the pointer in leaves the test
    // with just the weak one.
    rig.saving = std::make_unique<SavegameScheduler>(
        std::vector<std::shared_ptr<ISavegameSaver>>{
            replacing, std::make_shared<RecordingSaver>("B", 7, rig.events, rig.FileSaver())},
        std::move(first), rig.dispatcher, rig.bag, rig.scheduler, rig.logger);
    // Saver and scheduler need each other, so the saver gets its plain pointer once the scheduler
    // exists; the rig owns the scheduler.
    replacing->replacer = rig.saving.get();
    replacing->replacement = std::make_shared<TestSavegame>("second", 8, 20.0);

    rig.dispatcher->Pause();

    EXPECT_TRUE(replacing->watchedAliveAfterReplacement);
    EXPECT_TRUE(watched.expired());  // released once its save was done
    // The replacement saves the new savegame at once, inside the first save; the rest of the pause's
    // save then writes the new one too.
    EXPECT_THAT(rig.events, ElementsAre("R:first begins", "R:second begins", "R:second@8 ends", "B:second@8",
                                        "R:first@3 ends", "B:second@8"));
    // B is the only saver with a file behind it, and both of its saves carried the new savegame.
    const auto loaded = rig.Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->id, "second");
    EXPECT_THAT(rig.Errors(), IsEmpty());
}

TEST(SavegameSchedulerTest, MisconfiguredSaversAreRefused) {
    SaveRig rig;
    // LocalSaver refuses a zero interval itself. RecordingSaver accepts one, so in the next check
    // the refusal has to come from Start.
    EXPECT_THROW(LocalSaver(rig.writer, 0), platform::core::ArgumentOutOfRangeError);
    EXPECT_THROW(rig.Start({std::make_shared<RecordingSaver>("A", 0, rig.events)}),
                 platform::core::ArgumentOutOfRangeError);
    EXPECT_THROW(SavegameScheduler({}, nullptr, rig.dispatcher, rig.bag, rig.scheduler, rig.logger)
                     .ReplaceSavegame(nullptr),
                 platform::core::ArgumentNullError);
}

}  // namespace
}  // namespace corvalla::foundation::savegame
