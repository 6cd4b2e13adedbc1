#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace corvalla::platform::di {

class Context;

namespace detail {

// Turns a pointer to a binding's concrete object into a pointer to one of its contracts.
using Caster = std::shared_ptr<void> (*)(const std::shared_ptr<void>& concrete);
// Calls one lifecycle hook on a binding's concrete object.
using HookFn = void (*)(void* concrete);

// One type a binding answers requests for.
struct Contract {
    std::type_index type;
    const std::string* typeName;
    Caster cast;
};

enum class Scope : int { Unset = 0, Single = 1, Transient = 2, Instance = 3 };

struct Hooks {
    HookFn initialize = nullptr;
    HookFn tick = nullptr;
    HookFn lateTick = nullptr;
    HookFn fixedTick = nullptr;
    HookFn dispose = nullptr;

    bool Any() const { return initialize || tick || lateTick || fixedTick || dispose; }
};

// One binding statement of an installer: its contracts share one source and one lifetime.
struct Binding {
    std::string declaredNames;        // the contracts as written at Bind<...>(), for messages
    std::string concreteName;         // empty until the source is known
    std::vector<Contract> contracts;  // may be empty: a class bound only for its hooks
    bool hasSource = false;
    std::string id;
    Scope scope = Scope::Unset;
    bool nonLazy = false;
    // Makes the concrete object; empty while the binding has no usable source.
    std::function<std::shared_ptr<void>(Context&)> create;
    std::string sourceProblem;  // why create is empty, when a source was given
    Hooks hooks;
    std::shared_ptr<void> instance;  // the single once made, or the bound instance

    std::string Describe() const { return concreteName.empty() ? declaredNames : concreteName; }
};

}  // namespace detail
}  // namespace corvalla::platform::di
