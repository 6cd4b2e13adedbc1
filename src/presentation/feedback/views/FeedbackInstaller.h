#pragma once

#include "platform/di/Context.h"
#include "platform/di/Installer.h"

namespace corvalla::presentation::feedback::views {

// Game scene: the feedback panel and the refusal banner, with their controllers and the banner's model.
class FeedbackInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::presentation::feedback::views
