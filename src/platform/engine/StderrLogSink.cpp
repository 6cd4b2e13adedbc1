/*
 * Prints messages that reach the minimum level to standard error, escaped and converted from rich
 * text.
 */
#include "platform/engine/StderrLogSink.h"

#include "platform/core/TextExcerpt.h"
#include "platform/engine/ConsoleText.h"

#include <fmt/core.h>

#include <cstdio>

namespace corvalla::platform::engine {

void StderrLogSink::Write(LogLevel level, std::string_view message) {
    if (level < minLevel_) {
        return;
    }
    // Determined once, at the first message that passes the filter, and shared by all sinks.
    static const bool colours = ConsoleText::StandardErrorIsColourTerminal();
    fmt::print(stderr, "[engine] {0}: {1}\n", LogLevelExtensions::Name(level), ConsoleText::FromRichText(core::TextExcerpt::Escaped(message), colours));
}

}  // namespace corvalla::platform::engine
