#pragma once

#include <string>

#include "platform/rx/IDisposable.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::economy::stats {

// One named node of the bonus tree: a factor (1 without bonuses) that bonuses multiply.
class IBonusNode {
public:
    virtual ~IBonusNode() = default;

    virtual const platform::rx::IReadOnlyReactiveProperty<double>& CompleteBonusFactor() const = 0;
    // Disposing the result takes the bonus back.
    virtual platform::rx::DisposablePtr AddBonus(double bonus) = 0;
    virtual const std::string& Name() const = 0;
};

}  // namespace corvalla::economy::stats
