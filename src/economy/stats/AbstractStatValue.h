#pragma once

#include <memory>

#include "economy/stats/IStatValue.h"
#include "foundation/optional/ILazy.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace corvalla::economy::stats {

// A stat whose property is made on the first read of CurrentValue and then kept.
class AbstractStatValue : public IStatValue {
public:
    using LazyProperty =
        foundation::optional::ILazy<std::shared_ptr<platform::rx::ReadOnlyReactiveProperty<double>>>;

    const platform::rx::IReadOnlyReactiveProperty<double>& CurrentValue() const override {
        return *LazyCurrentValue().Value();
    }
    virtual const LazyProperty& LazyCurrentValue() const = 0;
};

}  // namespace corvalla::economy::stats
