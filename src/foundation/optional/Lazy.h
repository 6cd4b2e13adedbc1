#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "foundation/optional/ILazy.h"

namespace corvalla::foundation::optional {

// Calls its creation function on first access, keeps the result and drops the function. A
// creation function that throws changes nothing; the next access calls it again.
template <typename T>
class Lazy final : public ILazy<T> {
public:
    explicit Lazy(std::function<T()> creationFunction) : creationFunction_(std::move(creationFunction)) {}

    static std::shared_ptr<Lazy> From(std::function<T()> func) {
        return std::make_shared<Lazy>(std::move(func));
    }

    const T& Value() const override { return initialized_ ? *value_ : Initialize(); }

    const T& Initialize() const override {
        if (!initialized_) {
            value_.emplace(creationFunction_());
            creationFunction_ = nullptr;
            initialized_ = true;
        }
        return *value_;
    }

private:
    mutable std::function<T()> creationFunction_;
    mutable bool initialized_ = false;
    mutable std::optional<T> value_;
};

template <typename F>
Lazy(F) -> Lazy<std::invoke_result_t<F&>>;

template <typename F>
auto ToLazy(F func) {
    return Lazy<std::invoke_result_t<F&>>::From(std::move(func));
}

}  // namespace corvalla::foundation::optional
