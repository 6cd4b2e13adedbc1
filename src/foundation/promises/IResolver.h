#pragma once

namespace corvalla::foundation::promises {

// The resolving side of a promise only: it cannot reject.
template <typename A, typename E>
class IResolver {
public:
    virtual ~IResolver() = default;
    virtual void Resolve(const A& value) = 0;
};

}  // namespace corvalla::foundation::promises
