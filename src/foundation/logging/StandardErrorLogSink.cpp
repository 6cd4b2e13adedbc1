#include "foundation/logging/StandardErrorLogSink.h"

#include <cstdio>
#include <string>

#include "platform/core/TextExcerpt.h"
#include "platform/engine/ConsoleText.h"

namespace corvalla::foundation::logging {

namespace {

void WriteLine(std::string_view richText) {
    static const bool colours = platform::engine::ConsoleText::StandardErrorIsColourTerminal();
    // Log lines quote outside data; nothing in them may drive the terminal but our own colours.
    const std::string text =
        platform::engine::ConsoleText::FromRichText(platform::core::TextExcerpt::Escaped(richText), colours);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace

void StandardErrorLogSink::Info(std::string_view text) {
    WriteLine(text);
}

void StandardErrorLogSink::Error(std::string_view text) {
    WriteLine(text);
}

}  // namespace corvalla::foundation::logging
