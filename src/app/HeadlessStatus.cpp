/*
 * Prints a status line at most once per interval, with the clock and the game state both supplied
 * as functions.
 */
#include "app/HeadlessStatus.h"

#include <fmt/format.h>

#include <ostream>

#include "platform/text/NumberFormat.h"

namespace corvalla::app {

HeadlessStatus::HeadlessStatus(std::ostream& out, std::chrono::steady_clock::duration interval, Source source,
                               Clock now)
    : out_(out), interval_(interval), source_(std::move(source)), now_(std::move(now)) {}

void HeadlessStatus::Update() {
    const auto now = now_();
    // With a 60 s interval and a line at 100 s, 159 s returns and 160 s goes on.
    if (lastLine_ && now - *lastLine_ < interval_) {
        return;
    }
    const auto snapshot = source_();
    if (!snapshot) {
        return;
    }
    // Set only when printing, so an empty source is asked again next call.
    lastLine_ = now;
    out_ << Line(*snapshot) << std::endl;
}

// Two completed days give "Day 3"; 1ULL widens the sum, so it cannot wrap.
std::string HeadlessStatus::Line(const Snapshot& snapshot) {
    // Guests are not simulated yet; their count joins the line when they are.
    return fmt::format("Day {0}, {1:02}:{2:02}, cash {3}", snapshot.completedDays + 1ULL, snapshot.hours,
                       snapshot.minutes, platform::text::FormatNumber(snapshot.cash, "N0"));
}

}  // namespace corvalla::app
