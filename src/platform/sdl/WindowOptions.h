#pragma once

#include <string>

namespace corvalla::platform::sdl {

// How the game's window is opened. The size is in window points (a portrait phone shape by
// default); on a high-density display the frame has more pixels than that.
struct WindowOptions {
    bool headless = false;  // no window: frames are drawn off-screen (tests, screenshots, servers)
    int width = 540;
    int height = 960;
    std::string title = "Corvalla";
    bool vsync = true;
    bool fullscreen = false;  // desktop fullscreen at start; F11 toggles it
};

}  // namespace corvalla::platform::sdl
