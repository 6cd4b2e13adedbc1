#pragma once

#include "platform/di/Context.h"

namespace corvalla::presentation::tutorials::views {

// Game scene: the tutorial's arrow (its view, one instance made from the scene's UI, world and
// camera; its model; its controller, made at start) and its dialog likewise. Where the process has
// no text layout (tests of the whole game) the dialog runs over its headless view.
class TutorialArrowAndDialogInstaller {
public:
    void InstallBindings(platform::di::Context& context);
};

}  // namespace corvalla::presentation::tutorials::views
