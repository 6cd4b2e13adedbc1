#pragma once

#include <SDL.h>

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/sdl/IEventInterceptor.h"
#include "platform/sdl/InputMapper.h"
#include "platform/sdl/ScreenMetrics.h"

namespace corvalla::platform::sdl {

// Drains SDL's event queue once per frame and tells the engine what happened:
// - closing the window (or SDL's quit) quits the engine;
// - minimising, hiding, losing focus or going to the background pauses it, and cancels every
//   touch and held button (their releases would go elsewhere); restoring, showing, regaining
//   focus or coming back resumes it;
// - F11 toggles fullscreen;
// - input events go to the engine's Input, after the interceptor (the debug console) had its say.
class EventPump {
public:
    using MetricsSource = std::function<ScreenMetrics()>;

    EventPump(engine::Engine& engine, MetricsSource metrics);

    void SetFullscreenToggle(std::function<void()> toggle) { toggleFullscreen_ = std::move(toggle); }
    void SetInterceptor(IEventInterceptor* interceptor) { interceptor_ = interceptor; }

    // Every queued event.
    void Pump();
    void Handle(const SDL_Event& event);

private:
    void HandleWindowEvent(const SDL_WindowEvent& window);
    void SetPaused(bool paused);

    engine::Engine& engine_;
    MetricsSource metrics_;
    InputMapper input_;
    std::function<void()> toggleFullscreen_;
    IEventInterceptor* interceptor_ = nullptr;
};

}  // namespace corvalla::platform::sdl
