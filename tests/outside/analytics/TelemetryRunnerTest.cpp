#include <gtest/gtest.h>

#include <chrono>

#include "outside/analytics/DataPlatformLogger.h"
#include "outside/analytics/TelemetryRunner.h"
#include "outside/support/CapturingLogger.h"
#include "platform/engine/MemoryLogSink.h"

namespace corvalla::outside::analytics {
namespace {

using namespace std::chrono_literals;

// Telemetry's clock follows real frame time whatever the game's time scale: a scale of 0 does
// not stall its timers and a scale of 10 does not run them ten times as often.
TEST(TelemetryRunnerTest, TimersRunOnRealTimeWhateverTheTimeScale) {
    for (const float scale : {0.0f, 1.0f, 10.0f}) {
        platform::engine::EngineSettings settings;
        settings.mode = platform::engine::LoopMode::Headless;
        auto engine = std::make_shared<platform::engine::Engine>(settings);
        engine->SetTimeScale(scale);
        TelemetryRunner runner(engine, std::make_shared<platform::engine::MemoryLogSink>());
        int fired = 0;
        auto timer =
            platform::rx::Timer(1s, 1s, runner.Scheduler()).Subscribe([&](std::int64_t) { ++fired; });
        // The runner steps at the start of a frame, so it sees a frame's time one frame later.
        const int frames = static_cast<int>(std::round(10.0 / settings.headlessDeltaSeconds)) + 2;
        engine->RunFrames(frames);
        EXPECT_EQ(fired, 10) << "scale " << scale;
        timer->Dispose();
    }
}

TEST(DataPlatformLoggerTest, ErrorsReachTheGameLogWithThePrefixAndDebugLinesDoNot) {
    auto log = std::make_shared<testing::CapturingLogger>();
    DataPlatformLogger logger(log);
    logger.Debug("Caching SessionStart event with content: {}");
    logger.Trace("trace");
    const auto error = std::make_exception_ptr(std::runtime_error("bad line"));
    logger.Critical("Error encountered when deserializing event from cache, possible data corruption", error);
    logger.Error("The endpoint service's reply is no valid endpoint (7 bytes)", nullptr);
    ASSERT_EQ(log->entries.size(), 2u);
    EXPECT_EQ(log->entries[0].level, foundation::logging::LogLevel::Critical);
    EXPECT_EQ(
        log->entries[0].message,
        "[DataPlatform] Error encountered when deserializing event from cache, possible data corruption");
    EXPECT_EQ(log->entries[0].exceptionText, "bad line");
    EXPECT_EQ(log->entries[1].level, foundation::logging::LogLevel::Error);
    EXPECT_FALSE(logger.IsDebugEnabled());
}

}  // namespace
}  // namespace corvalla::outside::analytics
