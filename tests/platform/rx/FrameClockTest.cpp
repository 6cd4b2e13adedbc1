/*
 * Drives a frame clock by hand through its update, late and fixed runs and checks which
 * subscribers hear each run. No real frames pass, so what is delivered follows from the order of
 * the Run calls in a test. Results go into local logs or a Recorder and are compared after the
 * runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/FrameClock.h"
#include "platform/rx/Subject.h"
#include "Recorder.h"

namespace corvalla::platform::rx {
namespace {

using testing::Events;
using testing::Recorder;

class FrameClockTest : public ::testing::Test {
protected:
    std::shared_ptr<FrameClock> frames = std::make_shared<FrameClock>();
};

TEST_F(FrameClockTest, PhasesEmitOncePerRunAndCountFrames) {
    std::vector<std::string> log;
    EveryUpdate(frames).Subscribe([&] { log.push_back("update" + std::to_string(frames->FrameCount())); });
    EveryLateUpdate(frames).Subscribe([&] { log.push_back("late"); });
    EveryFixedUpdate(frames).Subscribe([&] { log.push_back("fixed"); });
    frames->RunUpdate();
    frames->RunLateUpdate();
    frames->RunFixedUpdate();
    frames->RunUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"update1", "late", "fixed", "update2"}));
}

TEST_F(FrameClockTest, NextFrameSubscribedDuringAnUpdateWaitsForTheNextOne) {
    Recorder recorder;
    // The inner subscription is made while the first update is running, and that update must not
    // count for it. The unit value comes with the second run, and the third adds nothing because
    // the stream has completed.
    EveryUpdate(frames).Take(1).Subscribe([&] { recorder.Watch(NextFrame(frames)); });
    frames->RunUpdate();
    EXPECT_TRUE(recorder.Events().empty());
    frames->RunUpdate();
    frames->RunUpdate();
    EXPECT_EQ(recorder.Events(), (Events{"()", "C"}));
}

TEST_F(FrameClockTest, DelayFramePassesElementsAndCompletionFramesLater) {
    Subject<int> source;
    Recorder recorder;
    recorder.Watch(source.DelayFrame(2, frames));
    source.OnNext(1);
    frames->RunUpdate();
    // Sent after one run, so 2 and the completion are due at run 3, while 1 was sent before run 1
    // and is due at run 2.
    source.OnNext(2);
    source.OnCompleted();
    EXPECT_TRUE(recorder.Events().empty());
    frames->RunUpdate();
    EXPECT_EQ(recorder.Events(), (Events{"1"}));
    frames->RunUpdate();
    EXPECT_EQ(recorder.Events(), (Events{"1", "2", "C"}));
}

TEST_F(FrameClockTest, SubscriberExceptionIsReportedAndOthersStillGetTheFrame) {
    std::vector<std::string> errors;
    frames->SetErrorHandler([&](const std::string& where, std::exception_ptr) { errors.push_back(where); });
    int reached = 0;
    // Throwing does not end this subscription: two runs give two reports.
    EveryUpdate(frames).Subscribe([] { throw std::runtime_error("boom"); });
    EveryUpdate(frames).Subscribe([&] { ++reached; });
    frames->RunUpdate();
    frames->RunUpdate();
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(errors, (std::vector<std::string>{"update", "update"}));
}

}  // namespace
}  // namespace corvalla::platform::rx
