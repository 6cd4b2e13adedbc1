/*
 * Polls SDL until its queue is empty and routes each event. Quit and background or foreground
 * changes act on the engine and end there; the others, window events included, go on to the
 * interceptor and, unless it takes them, to the input mapper. The interceptor is not owned and
 * must stay valid while it is set, and the engine must outlive the pump.
 */
#include "platform/sdl/EventPump.h"

#include <utility>

namespace corvalla::platform::sdl {

EventPump::EventPump(engine::Engine& engine, MetricsSource metrics)
    : engine_(engine), metrics_(std::move(metrics)), input_(engine.Input()) {}

void EventPump::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            engine_.Quit();
            return;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            SetPaused(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            return;
        case SDL_KEYDOWN:
            // Ignoring repeats makes a held F11 toggle once. The key still travels on to the
            // interceptor and the input mapper.
            if (event.key.keysym.scancode == SDL_SCANCODE_F11 && event.key.repeat == 0 && toggleFullscreen_) {
                toggleFullscreen_();
            }
            break;
        default:
            break;
    }
    if (interceptor_ != nullptr && interceptor_->Intercept(event)) {
        return;
    }
    // The metrics are asked for with every event, so a resize earlier in the queue can count for
    // the touches behind it.
    input_.Handle(event, metrics_());
}

void EventPump::HandleWindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        // SDL normally sends SDL_QUIT as well when the last window closes, so Quit may be called
        // twice for one click.
        case SDL_WINDOWEVENT_CLOSE:
            engine_.Quit();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            SetPaused(false);
            break;
        default:
            break;
    }
}

void EventPump::SetPaused(bool paused) {
    // Input is released only on the step from running to paused, and before the engine pauses.
    // Several pause events can come for one switch, such as a minimise and a focus loss.
    if (paused && !engine_.IsPaused()) {
        engine_.Input()->ReleaseAll();
    }
    engine_.SetPaused(paused);
}

}  // namespace corvalla::platform::sdl
