/*
 * Draws the debug options as a Dear ImGui window over the game's frame and decides which SDL
 * events the game may see. Intercept feeds events to ImGui while the console is open, and Draw
 * builds and renders the window from the options' current values. Both depend on open_, and both
 * make the console's own ImGui context current before using it. Option callbacks go through the
 * shared ErrorBoundary. Without CORVALLA_DEBUG_BUILD, Create returns null and the other methods do
 * nothing.
 */
#include "platform/sdl/debug/DebugConsole.h"

#ifdef CORVALLA_DEBUG_BUILD

#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>

#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Errors.h"

namespace corvalla::platform::sdl::debug {

namespace {

using engine::debug::DebugButton;
using engine::debug::DebugCategory;
using engine::debug::DebugChoice;
using engine::debug::DebugInteger;
using engine::debug::DebugLabel;
using engine::debug::DebugNumber;
using engine::debug::DebugOption;
using engine::debug::DebugToggle;

// Merges several lambdas into one callable whose overloads std::visit picks from by the type of
// the control.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

// Arguments are checked before any ImGui state exists, so a throw leaves nothing to undo. A
// backend that cannot start is no exception: it is logged as a warning and null is returned, so
// callers must cope with having no console.
std::unique_ptr<DebugConsole> DebugConsole::Create(SDL_Window* window, SDL_Renderer* renderer,
                                                   std::shared_ptr<engine::debug::DebugOptions> options,
                                                   std::shared_ptr<engine::ErrorBoundary> errors) {
    if (window == nullptr) {
        throw core::ArgumentNullError("window");
    }
    if (renderer == nullptr) {
        throw core::ArgumentNullError("renderer");
    }
    if (!options) {
        throw core::ArgumentNullError("options");
    }
    if (!errors) {
        throw core::ArgumentNullError("errors");
    }
    IMGUI_CHECKVERSION();
    ImGuiContext* context = ImGui::CreateContext();
    // CreateContext makes the new context current only if there was none, so it is selected
    // explicitly before the settings and backends below touch it.
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini in the working directory
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForSDLRenderer(window)) {
        ImGui::DestroyContext(context);
        errors->Log().Write(engine::LogLevel::Warning,
                            "Debug console: Dear ImGui cannot start on this window");
        return nullptr;
    }
    if (!ImGui_ImplSDLRenderer_Init(renderer)) {
        // The platform backend has already started at this point and must be shut down while its
        // context still exists.
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(context);
        errors->Log().Write(engine::LogLevel::Warning,
                            "Debug console: Dear ImGui cannot draw with this renderer");
        return nullptr;
    }
    return std::unique_ptr<DebugConsole>(
        new DebugConsole(window, renderer, std::move(options), std::move(errors), context));
}

DebugConsole::DebugConsole(SDL_Window* window, SDL_Renderer* renderer,
                           std::shared_ptr<engine::debug::DebugOptions> options,
                           std::shared_ptr<engine::ErrorBoundary> errors, ImGuiContext* context)
    : window_(window),
      renderer_(renderer),
      options_(std::move(options)),
      errors_(std::move(errors)),
      context_(context) {}

// Tears down in the reverse order of Create. The backends keep their state in the current context,
// so this one is selected first and destroyed last.
DebugConsole::~DebugConsole() {
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
}

// Key repeats are ignored, otherwise holding the key would flip the console open and shut. F1
// works even while a text field has the keyboard.
bool DebugConsole::IsToggle(const SDL_Event& event) const {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) {
        return false;
    }
    const SDL_Scancode key = event.key.keysym.scancode;
    if (key == SDL_SCANCODE_F1) {
        return true;
    }
    // The backquote types into a text field that has the keyboard.
    return key == SDL_SCANCODE_GRAVE && !(open_ && ImGui::GetIO().WantTextInput);
}

// Returns true to keep an event from the game. While closed, nothing is passed to ImGui and
// nothing is withheld. While open, ImGui gets each event except the toggle key, and its capture
// flags then decide.
bool DebugConsole::Intercept(const SDL_Event& event) {
    ImGui::SetCurrentContext(context_);
    if (IsToggle(event)) {
        Toggle();
        return false;  // the game's Input still sees the key
    }
    if (!open_) {
        return false;
    }
    ImGui_ImplSDL2_ProcessEvent(&event);
    // ImGui works out these flags when a frame begins, so they reflect the layout last drawn, not
    // the event just passed in.
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;  // releases always reach the game, so nothing stays held there
    }
}

// The backends' NewFrame calls must precede ImGui::NewFrame, since they supply the display size,
// time and input it reads. Rendering comes last because the draw data exists only after
// ImGui::Render.
void DebugConsole::Draw() {
    if (!open_) {
        return;
    }
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // ImGui lays out in window points; RenderDrawData scales them to the frame's pixels.
    ImGui::GetIO().DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    ImGui::NewFrame();
    DrawWindow();
    ImGui::Render();
    RenderDrawData();
}

// Draws ImGui's point-based output at the frame's pixel size by scaling the renderer. A 540x960
// window with 1080x1920 pixels of output gets a scale of 2 both ways.
void DebugConsole::RenderDrawData() {
    int windowWidth = 0;
    int windowHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
    if (windowWidth <= 0 || windowHeight <= 0) {
        return;
    }
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_RenderSetScale(renderer_, static_cast<float>(pixelWidth) / static_cast<float>(windowWidth),
                       static_cast<float>(pixelHeight) / static_cast<float>(windowHeight));
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    // The renderer is shared with the game's drawing, so its earlier scale is put back.
    SDL_RenderSetScale(renderer_, scaleX, scaleY);
}

void DebugConsole::DrawWindow() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // With no ini file to remember a layout, a new console starts at this position and size;
    // afterwards the user's moves and resizes stand for as long as the context lives.
    ImGui::SetNextWindowPos(ImVec2(8.0f, 8.0f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(display.x * 0.9f, display.y * 0.6f), ImGuiCond_FirstUseEver);
    bool keepOpen = true;
    if (ImGui::Begin("Debug console", &keepOpen)) {
        ImGui::Text("%.0f fps", static_cast<double>(ImGui::GetIO().Framerate));
        const std::vector<DebugCategory> categories = options_->Categories();
        if (categories.empty()) {
            ImGui::TextDisabled("No options");
        }
        for (const DebugCategory& category : categories) {
            // The category name and then the option's index are pushed as ids, so equal labels in
            // different places remain separate widgets.
            ImGui::PushID(category.name.c_str());
            if (ImGui::CollapsingHeader(category.name.c_str())) {
                for (std::size_t i = 0; i < category.options.size(); ++i) {
                    ImGui::PushID(static_cast<int>(i));
                    DrawOption(category.options[i]);
                    ImGui::PopID();
                }
            }
            ImGui::PopID();
        }
    }
    // ImGui requires End after every Begin, even when Begin returns false for a collapsed window.
    ImGui::End();
    // The close button clears keepOpen during this frame; open_ changes only once the window is
    // complete, and the next Draw returns early.
    if (!keepOpen) {
        open_ = false;
    }
}

// Draws the widget that fits the option's control. Values are fetched anew each frame and setters
// run only when the widget reports a change. Each callback runs through errors_ under a name
// containing the label. The locals start at zero, false or empty, which is what the widget shows
// if a getter assigns nothing.
void DebugConsole::DrawOption(const DebugOption& option) {
    const std::string where = "debug console option " + option.label;
    const char* label = option.label.c_str();
    std::visit(Overloaded{
                   [&](const DebugButton& button) {
                       if (ImGui::Button(label)) {
                           errors_->Run(where, button.action);
                       }
                   },
                   [&](const DebugLabel& text) {
                       std::string value;
                       errors_->Run(where, [&] { value = text.text(); });
                       ImGui::TextUnformatted(value.c_str());
                   },
                   [&](const DebugToggle& toggle) {
                       bool value = false;
                       errors_->Run(where, [&] { value = toggle.get(); });
                       if (ImGui::Checkbox(label, &value)) {
                           errors_->Run(where, [&] { toggle.set(value); });
                       }
                   },
                   [&](const DebugInteger& integer) {
                       int value = 0;
                       errors_->Run(where, [&] { value = integer.get(); });
                       // Typed input is reported on Enter, so half-typed numbers do not reach the
                       // setter. The step buttons change the value by 1, or by 10 with Ctrl held.
                       if (ImGui::InputInt(label, &value, 1, 10, ImGuiInputTextFlags_EnterReturnsTrue)) {
                           errors_->Run(where, [&] { integer.set(value); });
                       }
                   },
                   [&](const DebugNumber& number) {
                       double value = 0.0;
                       errors_->Run(where, [&] { value = number.get(); });
                       if (ImGui::InputDouble(label, &value, 0.0, 0.0, "%.3f",
                                              ImGuiInputTextFlags_EnterReturnsTrue)) {
                           errors_->Run(where, [&] { number.set(value); });
                       }
                   },
                   [&](const DebugChoice& choice) {
                       int value = 0;
                       errors_->Run(where, [&] { value = choice.get(); });
                       // These pointers borrow from choice.choices and are needed only during the
                       // Combo call. The value passed to and from it is an index into that list.
                       std::vector<const char*> names;
                       for (const std::string& name : choice.choices) {
                           names.push_back(name.c_str());
                       }
                       if (ImGui::Combo(label, &value, names.data(), static_cast<int>(names.size()))) {
                           errors_->Run(where, [&] { choice.set(value); });
                       }
                   },
               },
               option.control);
}

}  // namespace corvalla::platform::sdl::debug

#else  // release builds carry no console

namespace corvalla::platform::sdl::debug {

std::unique_ptr<DebugConsole> DebugConsole::Create(SDL_Window*, SDL_Renderer*,
                                                   std::shared_ptr<engine::debug::DebugOptions>,
                                                   std::shared_ptr<engine::ErrorBoundary>) {
    return nullptr;
}

DebugConsole::~DebugConsole() = default;

// False lets every event through to the game.
bool DebugConsole::Intercept(const SDL_Event&) {
    return false;
}

void DebugConsole::Draw() {}

}  // namespace corvalla::platform::sdl::debug

#endif
