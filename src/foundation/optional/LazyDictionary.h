#pragma once

#include <functional>
#include <map>
#include <utility>

#include "foundation/optional/ILazyDictionary.h"

namespace corvalla::foundation::optional {

// Computes a key's value with the factory on its first lookup and keeps it (a null result too).
// It only grows. A factory that throws stores nothing.
template <typename K, typename T>
class LazyDictionary final : public ILazyDictionary<K, T> {
public:
    explicit LazyDictionary(std::function<T(const K&)> factory) : factory_(std::move(factory)) {}

    const T& operator[](const K& key) override {
        if (auto found = dictionary_.find(key); found != dictionary_.end()) {
            return found->second;
        }
        T value = factory_(key);
        return dictionary_.emplace(key, std::move(value)).first->second;
    }

private:
    std::map<K, T> dictionary_;
    std::function<T(const K&)> factory_;
};

}  // namespace corvalla::foundation::optional
