/*
 * Connects the engine's log output to the game's logger and checks that text and level arrive
 * there, both for an exception the engine catches and for a line written directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "foundation/events/RecordingLogger.h"
#include "foundation/logging/LoggerEngineLogSink.h"
#include "platform/engine/Engine.h"

namespace corvalla::foundation::logging {
namespace {

// The engine's own errors reach the game's logger at their level.
TEST(LoggerEngineLogSinkTest, EngineLinesGoThroughTheGamesLogger) {
    auto logger = std::make_shared<testing::RecordingLogger>();
    platform::engine::Engine engine;
    engine.SetLogSink(std::make_shared<LoggerEngineLogSink>(logger));
    // The action runs during RunFrame, which must catch the exception and log it as an error with
    // a prefix.
    engine.MainThread()->Post([] { throw std::runtime_error("boom"); });
    engine.RunFrame();
    // Written through the engine's own log, so it passes through the sink set above.
    engine.Errors()->Log().Write(platform::engine::LogLevel::Warning, "slow frame");

    ASSERT_EQ(logger->lines.size(), 2u);
    EXPECT_EQ(logger->lines[0].level, LogLevel::Error);
    EXPECT_EQ(logger->lines[0].text, "Exception in posted action: boom");
    EXPECT_EQ(logger->lines[1].level, LogLevel::Warning);
}

}  // namespace
}  // namespace corvalla::foundation::logging
