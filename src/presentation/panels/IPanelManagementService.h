#pragma once

#include <memory>

#include "platform/rx/IReadOnlyReactiveCollection.h"

namespace corvalla::presentation::panels {

class IPanelView;

// The stack of open panels (the topmost last).
class IPanelManagementService {
public:
    virtual ~IPanelManagementService() = default;

    virtual const platform::rx::IReadOnlyReactiveCollection<std::shared_ptr<IPanelView>>& OpenPanelViews()
        const = 0;
};

}  // namespace corvalla::presentation::panels
