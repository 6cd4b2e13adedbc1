#pragma once

namespace corvalla::foundation::optional {

// One value computed and kept per key.
template <typename K, typename T>
class ILazyDictionary {
public:
    virtual ~ILazyDictionary() = default;
    virtual const T& operator[](const K& key) = 0;
};

}  // namespace corvalla::foundation::optional
