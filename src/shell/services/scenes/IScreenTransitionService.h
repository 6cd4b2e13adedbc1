#pragma once

#include <functional>

namespace corvalla::shell::services::scenes {

// A full-screen fade: covers the screen, calls back while it is covered, and uncovers it.
class IScreenTransitionService {
public:
    virtual ~IScreenTransitionService() = default;
    // Refused with an error log line (the callback never runs) while an earlier fade still runs.
    virtual void FadeOutFadeIn(std::function<void()> onFadeOutCallback) = 0;
};

}  // namespace corvalla::shell::services::scenes
