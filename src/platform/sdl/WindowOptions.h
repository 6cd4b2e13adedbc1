#pragma once

#include <string>

namespace corvalla::platform::sdl {

// How the game's window is opened. The size is in window points (a portrait phone shape by
// default); on a high-density display the frame has more pixels than that.
struct WindowOptions {
    bool headless = false;  // no window: frames are drawn off-screen or not at all (see below)
    int width = 540;
    int height = 960;
    std::string title = "Corvalla";
    bool vsync = true;
    bool fullscreen = false;  // desktop fullscreen at start; F11 toggles it
    // Headless (asked for, or for want of a display): true draws every frame off-screen with SDL's
    // software renderer (screenshots, tests that look at pixels); false hands the frames to the null
    // renderer, which takes the same calls and draws nothing, so simulations and benchmarks run as
    // fast as the game itself allows.
    bool drawHeadlessFrames = true;
};

}  // namespace corvalla::platform::sdl
