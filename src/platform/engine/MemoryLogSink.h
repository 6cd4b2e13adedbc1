#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ILogSink.h"

namespace corvalla::platform::engine {

// Keeps every line in memory; for tests and the debug console.
class MemoryLogSink final : public ILogSink {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };

    void Write(LogLevel level, std::string_view message) override {
        lines_.push_back({level, std::string(message)});
    }

    const std::vector<Line>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

    // True when some line at or above minLevel contains the fragment.
    bool Contains(std::string_view fragment, LogLevel minLevel = LogLevel::Trace) const {
        for (const Line& line : lines_) {
            if (line.level >= minLevel && line.message.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // All lines joined by line breaks, for checks that something never appears.
    std::string Text() const {
        std::string text;
        for (const Line& line : lines_) {
            text += line.message;
            text += '\n';
        }
        return text;
    }

private:
    std::vector<Line> lines_;
};

}  // namespace corvalla::platform::engine
