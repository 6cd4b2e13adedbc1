#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/logging/ILogger.h"
#include "platform/rx/Subject.h"
#include "presentation/tutorials/ITutorialStep.h"

namespace corvalla::presentation::tutorials::testing {

// Keeps every message at Warning or above, with its level.
class RecordingLog final : public foundation::logging::ILogger {
public:
    struct Line {
        foundation::logging::LogLevel level;
        std::string message;
    };

    void Log(foundation::logging::LogLevel level, std::string_view message, std::exception_ptr,
             std::string_view) override {
        if (level >= foundation::logging::LogLevel::Warning) {
            lines.push_back({level, std::string(message)});
        }
    }
    bool LogEnabled(foundation::logging::LogLevel level) const override {
        return level >= foundation::logging::LogLevel::Warning;
    }
    void SetLogLevel(foundation::logging::LogLevel) override {}

    int Count(foundation::logging::LogLevel level) const {
        int count = 0;
        for (const auto& line : lines) {
            count += line.level == level ? 1 : 0;
        }
        return count;
    }

    std::vector<Line> lines;
};

// A step the test completes by hand, or that completes (once or more) inside its own Start.
// Every Start is written to the shared journal as "start N", every report as "done N", and a
// Start that reported as "left N" when it returns.
class ScriptedStep final : public ITutorialStep {
public:
    ScriptedStep(int stepIndex, std::shared_ptr<std::vector<std::string>> journal, int reportsInStart = 0)
        : stepIndex_(stepIndex), journal_(std::move(journal)), reportsInStart_(reportsInStart) {}

    int StepIndex() const override { return stepIndex_; }
    platform::rx::Observable<ITutorialStep*> OnCompleted() const override {
        return onCompleted_.AsObservable();
    }
    void Start() override {
        ++starts;
        journal_->push_back("start " + std::to_string(stepIndex_));
        for (int i = 0; i < reportsInStart_; ++i) {
            Complete();
        }
        if (reportsInStart_ > 0) {
            journal_->push_back("left " + std::to_string(stepIndex_));
        }
    }

    void Complete() {
        journal_->push_back("done " + std::to_string(stepIndex_));
        onCompleted_.OnNext(this);
    }

    int starts = 0;

private:
    int stepIndex_;
    std::shared_ptr<std::vector<std::string>> journal_;
    int reportsInStart_;
    platform::rx::Subject<ITutorialStep*> onCompleted_;
};

}  // namespace corvalla::presentation::tutorials::testing
