#pragma once

#include <string_view>

namespace corvalla::platform::engine {

// The phases of a frame that outside code plugs into (see Engine for the whole order).
enum class FrameHook : int {
    EventPump = 0,    // first: the window backend pumps its events (pause, quit, input events)
    Input = 1,        // then input is read
    CameraInput = 2,  // last of the late update: the camera's input handling
    Render = 3,       // last: drawing
};

namespace FrameHookExtensions {

constexpr std::string_view Name(FrameHook hook) {
    switch (hook) {
        case FrameHook::EventPump:
            return "event pump";
        case FrameHook::Input:
            return "input";
        case FrameHook::CameraInput:
            return "camera input";
        case FrameHook::Render:
            return "render";
    }
    return "frame hook";
}

}  // namespace FrameHookExtensions

}  // namespace corvalla::platform::engine
