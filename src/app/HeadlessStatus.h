#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace corvalla::app {

// The lines a headless game prints now and then for whoever watches its terminal, so that a game
// without a window does not look hung: the first as soon as the restaurant runs, then one each
// interval of real time, e.g. "Day 3, 14:05, cash 1,234".
class HeadlessStatus {
public:
    struct Snapshot {
        std::uint32_t completedDays = 0;
        int hours = 0;
        int minutes = 0;
        double cash = 0.0;
    };
    // The restaurant's state, or nothing while the game scene is not running.
    using Source = std::function<std::optional<Snapshot>()>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    HeadlessStatus(std::ostream& out, std::chrono::steady_clock::duration interval, Source source, Clock now);

    // Called every frame: prints a line when one is due and the source has a state.
    void Update();

    static std::string Line(const Snapshot& snapshot);

private:
    std::ostream& out_;
    std::chrono::steady_clock::duration interval_;
    Source source_;
    Clock now_;
    std::optional<std::chrono::steady_clock::time_point> lastLine_;
};

}  // namespace corvalla::app
