#pragma once

#include <memory>

#include "foundation/lifetime/Disposer.h"

namespace corvalla::economy::testing {

// A context's disposer bag for a test; ends with the test.
inline std::shared_ptr<foundation::lifetime::Disposer> MakeBag() {
    return std::make_shared<foundation::lifetime::Disposer>(nullptr, foundation::lifetime::DisposerType::Game,
                                                            "test");
}

}  // namespace corvalla::economy::testing
