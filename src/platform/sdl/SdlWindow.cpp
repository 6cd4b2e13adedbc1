/*
 * Opens and owns one SDL window and answers questions about its state. Open shrinks the wished
 * size to the display before creating the window, and the destructor destroys it. State is read
 * from SDL on each call rather than cached, so changes made by the desktop show up as well.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::platform::sdl {

namespace {

// Room left for the title bar and the desktop's panels.
constexpr double kDisplayShare = 0.9;
constexpr int kMinimumWidth = 180;
constexpr int kMinimumHeight = 320;

}  // namespace

// The smallest of three factors wins, and 1.0 among them prevents enlarging. A wish of 540x960 on
// a usable 1000x800 gives 1.0, 900/540 and 720/960 = 0.75, so the result is 405x720. An empty
// usable area leaves the wish untouched.
void SdlWindow::FitToDisplay(int& width, int& height, const SDL_Rect& usable) {
    if (usable.w <= 0 || usable.h <= 0) {
        return;
    }
    const double scale = std::min({1.0, usable.w * kDisplayShare / width, usable.h * kDisplayShare / height});
    width = std::max(1, static_cast<int>(std::lround(width * scale)));
    height = std::max(1, static_cast<int>(std::lround(height * scale)));
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
    if (options.width < 1) {
        throw core::ArgumentOutOfRangeError("width", "A window needs at least one point");
    }
    if (options.height < 1) {
        throw core::ArgumentOutOfRangeError("height", "A window needs at least one point");
    }
    int width = options.width;
    int height = options.height;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        FitToDisplay(width, height, usable);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    // The minimum is capped by the opened size, because SDL would otherwise grow a window that was
    // fitted to a small display.
    SDL_SetWindowMinimumSize(window, std::min(kMinimumWidth, width), std::min(kMinimumHeight, height));
    return std::unique_ptr<SdlWindow>(new SdlWindow(window));
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
}

bool SdlWindow::IsMinimised() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool SdlWindow::IsFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so desktop fullscreen is recognised too.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool SdlWindow::SetFullscreen(bool fullscreen, std::string& error) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

ScreenMetrics SdlWindow::Metrics(SDL_Renderer* renderer) const {
    ScreenMetrics metrics;
    SDL_GetWindowSize(window_, &metrics.windowWidth, &metrics.windowHeight);
    // Without a renderer size, one pixel per window point is assumed.
    if (renderer == nullptr ||
        SDL_GetRendererOutputSize(renderer, &metrics.pixelWidth, &metrics.pixelHeight) != 0) {
        metrics.pixelWidth = metrics.windowWidth;
        metrics.pixelHeight = metrics.windowHeight;
    }
    // Clamped after the fallback, so neither pair of sizes can reach a caller as zero.
    metrics.windowWidth = std::max(metrics.windowWidth, 1);
    metrics.windowHeight = std::max(metrics.windowHeight, 1);
    metrics.pixelWidth = std::max(metrics.pixelWidth, 1);
    metrics.pixelHeight = std::max(metrics.pixelHeight, 1);
    return metrics;
}

}  // namespace corvalla::platform::sdl
