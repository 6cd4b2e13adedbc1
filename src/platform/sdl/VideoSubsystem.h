#pragma once

#include <memory>
#include <string>

namespace corvalla::platform::sdl {

// Holds SDL's video subsystem, and with it the event queue, for as long as it lives. SDL counts
// the holders, so several may live at once (tests, the audio backend's own subsystem).
class VideoSubsystem {
public:
    // Starts it with SDL's choice of driver, or with the dummy driver (no display; events can
    // still be pushed and pumped). Null, with the reason in error, when SDL refuses.
    static std::unique_ptr<VideoSubsystem> Start(bool dummyDriver, std::string& error);

    ~VideoSubsystem();
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;

    // The driver SDL chose ("x11", "wayland", "dummy").
    std::string DriverName() const;
    // True for a driver that draws nowhere: no window is worth opening.
    bool IsOffscreen() const;

private:
    VideoSubsystem() = default;
};

}  // namespace corvalla::platform::sdl
