#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/ScreenMetrics.h"
#include "platform/sdl/WindowOptions.h"

namespace corvalla::platform::sdl {

// The desktop window: resizable, high-density aware, sized to fit the display it opens on.
class SdlWindow {
public:
    // Null, with SDL's reason in error, when no window can be made.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);

    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Native() const { return window_; }
    bool IsMinimised() const;
    bool IsFullscreen() const;
    // Desktop fullscreen (the display's own mode, no mode switch). False with the reason in
    // error when SDL refuses.
    bool SetFullscreen(bool fullscreen, std::string& error);
    // Window points and the renderer's pixels.
    ScreenMetrics Metrics(SDL_Renderer* renderer) const;

    // The size that fits the usable area of the display (keeping the shape), at most the wish.
    static void FitToDisplay(int& width, int& height, const SDL_Rect& usable);

private:
    explicit SdlWindow(SDL_Window* window) : window_(window) {}

    SDL_Window* window_;
};

}  // namespace corvalla::platform::sdl
