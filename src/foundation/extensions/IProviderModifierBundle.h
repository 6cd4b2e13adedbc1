#pragma once

#include <memory>

namespace corvalla::foundation::extensions {

// The read side and the write side of one model, handed around together.
template <typename TProvider, typename TModifier>
class IProviderModifierBundle {
public:
    virtual ~IProviderModifierBundle() = default;
    virtual std::shared_ptr<TProvider> Provider() const = 0;
    virtual std::shared_ptr<TModifier> Modifier() const = 0;
};

}  // namespace corvalla::foundation::extensions
