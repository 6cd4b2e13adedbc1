#pragma once

#include <SDL.h>

#include <memory>

#include "platform/engine/ErrorBoundary.h"
#include "platform/engine/debug/DebugOptions.h"
#include "platform/sdl/IEventInterceptor.h"

struct ImGuiContext;

namespace corvalla::platform::sdl::debug {

// The in-game debug console of debug builds: a Dear ImGui window over the game, opened and
// closed with the backquote key (the one left of 1) or F1. It shows the engine's debug options,
// one collapsible heading per category: buttons, labels, toggles, number fields and choices.
// Every option's callback runs behind the engine's error boundary, so a cheat that throws is
// logged and reported like any other failure of the frame.
// While it is open and the pointer or keyboard is over it, the game does not see that input.
// Release builds have no console: Create gives null.
class DebugConsole final : public IEventInterceptor {
public:
    // The window and renderer must outlive the console. Null, and a log line, when Dear ImGui
    // cannot start on them.
    static std::unique_ptr<DebugConsole> Create(SDL_Window* window, SDL_Renderer* renderer,
                                                std::shared_ptr<engine::debug::DebugOptions> options,
                                                std::shared_ptr<engine::ErrorBoundary> errors);
    ~DebugConsole() override;
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    bool IsOpen() const { return open_; }
    void SetOpen(bool open) { open_ = open; }
    void Toggle() { open_ = !open_; }

    bool Intercept(const SDL_Event& event) override;
    // Inside the renderer's frame, after the game drew; nothing while closed.
    void Draw();

private:
    DebugConsole(SDL_Window* window, SDL_Renderer* renderer,
                 std::shared_ptr<engine::debug::DebugOptions> options,
                 std::shared_ptr<engine::ErrorBoundary> errors, ImGuiContext* context);
    bool IsToggle(const SDL_Event& event) const;
    void DrawWindow();
    void DrawOption(const engine::debug::DebugOption& option);
    void RenderDrawData();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::shared_ptr<engine::debug::DebugOptions> options_;
    std::shared_ptr<engine::ErrorBoundary> errors_;
    ImGuiContext* context_;
    bool open_ = false;
};

}  // namespace corvalla::platform::sdl::debug
