#pragma once

#include "shell/services/scenes/views/ScreenTransitionView.h"
#include "shell/views/ViewTemplate.h"

namespace corvalla::app {

// The view templates of objects that live for the whole process. Templates join here with their
// features: the UI input event system, the attribution callback receiver, the audio player, the
// settings panel, the rewarded-video loading overlay, the frame-rate label and the cheat
// savegame views.
struct ProjectTemplates {
    shell::views::ViewTemplate<shell::services::scenes::views::ScreenTransitionView> screenTransitionView;

    // The templates the game ships with.
    static ProjectTemplates Default();
};

}  // namespace corvalla::app
