#pragma once

#include "platform/rx/ReactiveCommand.h"

namespace corvalla::economy::instant_cash {

// The VIP offer's video command.
class IInstantCashCharacterPanelProvider {
public:
    virtual ~IInstantCashCharacterPanelProvider() = default;

    // Can execute while a visit runs and a video can be shown; executing it plays the video.
    virtual platform::rx::ReactiveCommand<>& ShowAdCommand() = 0;
};

}  // namespace corvalla::economy::instant_cash
