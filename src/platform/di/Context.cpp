/*
 * Builds, resolves and tears down a tree of dependency-injection contexts. Bindings are collected
 * while a context is installing; Start validates and closes them, makes the eager singles and
 * fills the hook lists that the tick methods replay. A request walks from the asked context
 * towards the root through FindLocal, and the context holding the match supplies the object
 * through Provide. All contexts of a tree share one resolution trace, so a chain of requests that
 * crosses into a parent stays one chain.
 */
#include "platform/di/Context.h"

#include <algorithm>
#include <exception>

namespace corvalla::platform::di {

std::shared_ptr<Context> Context::CreateRoot(std::string name) {
    // The constructor is private, so std::make_shared cannot call it.
    return std::shared_ptr<Context>(
        new Context(std::move(name), nullptr, std::make_shared<detail::ResolutionTrace>()));
}

Context::Context(std::string name, Context* parent, std::shared_ptr<detail::ResolutionTrace> trace)
    : name_(std::move(name)), parent_(parent), trace_(std::move(trace)) {}

Context::~Context() {
    try {
        End();
    } catch (...) {  // NOLINT(bugprone-empty-catch): a destructor must not throw; owners call End()
    }
}

std::shared_ptr<Context> Context::CreateChild(std::string name) {
    EnsureNotEnded("create the child context '" + name + "'");
    auto child = std::shared_ptr<Context>(new Context(std::move(name), this, trace_));
    // The parent keeps a raw pointer and the caller owns the child. Dropping the last reference
    // runs the destructor, whose End() takes the child off this list.
    children_.push_back(child.get());
    return child;
}

void Context::Install(IInstaller& installer) {
    EnsureInstalling("install an installer");
    installer.InstallBindings(*this);
}

// Each binding has its own heap allocation, so the returned reference and the pointers in index_
// survive growth of bindings_. The index is not touched here: FindLocal sees new contracts only
// after MarkIndexDirty().
detail::Binding& Context::AddBinding(std::string declaredNames) {
    bindings_.push_back(std::make_unique<detail::Binding>());
    bindings_.back()->declaredNames = std::move(declaredNames);
    return *bindings_.back();
}

// ---- starting ----

void Context::Start() {
    EnsureInstalling("start");
    // Everything is validated before the state changes, so an unfinished binding throws while the
    // context is still installing and before Start has made any object.
    for (const auto& binding : bindings_) {
        Validate(*binding);
    }
    // Set before the first object is made: constructors can then no longer add bindings, which
    // would disturb the loops below, and RunHooks runs nothing in any other state. If a
    // constructor throws, the context stays started and Start cannot be repeated.
    state_ = State::Started;

    for (const auto& binding : bindings_) {
        if (binding->scope == detail::Scope::Single && (binding->nonLazy || binding->hooks.Any())) {
            ProvideConcrete(*binding);
        }
    }

    // Hooks are gathered in a second pass because creation order can differ from binding order. If
    // A is bound before B but needs B, B is made first, yet A's hooks still come first.
    std::vector<HookEntry> initializables;
    for (const auto& binding : bindings_) {
        if (binding->scope != detail::Scope::Single || !binding->instance) {
            continue;
        }
        const auto& hooks = binding->hooks;
        const auto& object = binding->instance;
        if (hooks.initialize) {
            initializables.push_back({object, hooks.initialize});
        }
        if (hooks.tick) {
            tickables_.push_back({object, hooks.tick});
        }
        if (hooks.lateTick) {
            lateTickables_.push_back({object, hooks.lateTick});
        }
        if (hooks.fixedTick) {
            fixedTickables_.push_back({object, hooks.fixedTick});
        }
    }
    RunHooks(initializables);
}

void Context::Validate(const detail::Binding& binding) const {
    if (binding.scope == detail::Scope::Single && binding.instance) {
        return;  // the common case: a single that exists already
    }
    // An instance needs no create function, but the other scopes do. This also runs on each
    // request, since objects can be resolved during installation, before Start has checked
    // anything.
    if (!binding.hasSource || (binding.scope != detail::Scope::Instance && !binding.create) ||
        binding.scope == detail::Scope::Unset ||
        (binding.nonLazy && binding.scope != detail::Scope::Single)) {
        ThrowInvalid(binding);
    }
}

// Repeats the conditions of Validate one by one to choose the message, so a new condition belongs
// in both. The first match wins: a binding lacking both source and lifetime is reported for its
// source.
void Context::ThrowInvalid(const detail::Binding& binding) const {
    const std::string where = " (context '" + name_ + "')";
    if (!binding.hasSource) {
        throw BindingError("The binding of '" + binding.declaredNames +
                           "' has no source: add To<T>(), FromMethod(...) or FromInstance(...)" + where);
    }
    if (binding.scope != detail::Scope::Instance && !binding.create) {
        throw BindingError((binding.sourceProblem.empty()
                                ? "The binding of '" + binding.Describe() + "' has no source"
                                : binding.sourceProblem) +
                           where);
    }
    if (binding.scope == detail::Scope::Unset) {
        throw BindingError("The binding of '" + binding.Describe() + "' as '" + binding.declaredNames +
                           "' has no lifetime: add AsSingle() or AsTransient()" + where);
    }
    if (binding.nonLazy && binding.scope != detail::Scope::Single) {
        throw BindingError("The binding of '" + binding.Describe() + "' is NonLazy() but not AsSingle()" +
                           where);
    }
    throw BindingError("The binding of '" + binding.Describe() + "' is incomplete" + where);
}

// ---- resolving ----

std::vector<Context::Match> Context::FindLocal(std::type_index type, std::string_view id) {
    if (indexDirty_) {
        index_.clear();
        for (const auto& binding : bindings_) {
            for (const auto& contract : binding->contracts) {
                index_[contract.type].push_back({binding.get(), &contract});
            }
        }
        indexDirty_ = false;
    }
    // Returns a copy, because making an object from a match can re-enter this method and rebuild
    // the index. Identifiers are compared here and not indexed, so changing one needs no rebuild.
    std::vector<Match> matches;
    if (auto it = index_.find(type); it != index_.end()) {
        for (const auto& match : it->second) {
            if (match.binding->id == id) {
                matches.push_back(match);
            }
        }
    }
    return matches;
}

std::shared_ptr<void> Context::ResolveUntyped(std::type_index type, const std::string& typeName,
                                              std::string_view id, bool required) {
    if (state_ == State::Ended) {
        ThrowEnded("resolve '" + typeName + "'");
    }
    for (Context* context = this; context; context = context->parent_) {
        auto matches = context->FindLocal(type, id);
        if (matches.size() == 1) {
            return context->Provide(matches.front());
        }
        // Ambiguity is an error even for an optional request, and parents are not consulted. With
        // two matches in 'Game' and one in 'Project', a request to 'Game' throws; with none in
        // 'Game', 'Project' answers.
        if (matches.size() > 1) {
            std::string candidates;
            for (const auto& match : matches) {
                candidates += (candidates.empty() ? "'" : ", '") + match.binding->Describe() + "'";
            }
            throw ResolutionError(std::to_string(matches.size()) + " bindings for " +
                                  DescribeRequest(typeName, id) + " in context '" + context->name_ + "' (" +
                                  candidates + "); inject di::List<T> to receive them all; " +
                                  trace_->RequestedBy());
        }
    }
    if (!required) {
        return nullptr;
    }
    throw ResolutionError("No binding for " + DescribeRequest(typeName, id) + " in contexts " +
                          DescribeChain() + "; " + trace_->RequestedBy());
}

std::vector<std::shared_ptr<void>> Context::ResolveAllUntyped(std::type_index type,
                                                              const std::string& typeName,
                                                              std::string_view id) {
    if (state_ == State::Ended) {
        ThrowEnded("resolve the list of '" + typeName + "'");
    }
    std::vector<Context*> chain;
    for (Context* context = this; context; context = context->parent_) {
        chain.push_back(context);
    }
    std::vector<std::shared_ptr<void>> objects;
    // Contexts do not shadow each other here: two bindings in the root and one in its child give
    // three objects, the root's two first. No match gives an empty list.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const auto& match : (*it)->FindLocal(type, id)) {
            objects.push_back((*it)->Provide(match));
        }
    }
    return objects;
}

// Creates nothing, and also returns true where Resolve would throw for ambiguity.
bool Context::HasBindingUntyped(std::type_index type, std::string_view id) {
    for (Context* context = this; context; context = context->parent_) {
        if (!context->FindLocal(type, id).empty()) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<void> Context::Provide(const Match& match) {
    // The cast turns the concrete object's pointer into one to the contract type. Resolve<T> casts
    // straight from void to T, which would be wrong for a base class at another address inside the
    // object.
    return match.contract->cast(ProvideConcrete(*match.binding));
}

std::shared_ptr<void> Context::ProvideConcrete(detail::Binding& binding) {
    Validate(binding);
    switch (binding.scope) {
        case detail::Scope::Instance:
            return binding.instance;
        case detail::Scope::Single: {
            if (binding.instance) {
                return binding.instance;
            }
            detail::ResolutionTrace::Guard guard(*trace_, &binding, binding.concreteName);
            auto object = binding.create(*this);
            // Stored only once create has returned, so a failed creation leaves the binding empty
            // and the next request tries again. Dependencies made inside create are already in
            // created_: if A needs B, the list reads B, A, and End releases A before B.
            binding.instance = object;
            created_.push_back(object);
            return object;
        }
        case detail::Scope::Transient: {
            // Nothing is stored, so the context neither keeps a transient alive nor runs its
            // hooks.
            detail::ResolutionTrace::Guard guard(*trace_, &binding, binding.concreteName);
            return binding.create(*this);
        }
        case detail::Scope::Unset:
            break;
    }
    throw BindingError("The binding of '" + binding.Describe() + "' has no lifetime");
}

// ---- running and ending ----

void Context::Tick(const HookErrorHandler& onError) {
    RunHooks(tickables_, onError);
}
void Context::LateTick(const HookErrorHandler& onError) {
    RunHooks(lateTickables_, onError);
}
void Context::FixedTick(const HookErrorHandler& onError) {
    RunHooks(fixedTickables_, onError);
}

void Context::RunHooks(std::vector<HookEntry>& hooks, const HookErrorHandler& onError) {
    // A hook may end the context: stop there, and keep the running object alive meanwhile.
    for (std::size_t i = 0; i < hooks.size() && state_ == State::Started; ++i) {
        HookEntry entry = hooks[i];
        if (!onError) {
            entry.hook(entry.object.get());
            continue;
        }
        // With a handler, a failing second hook of three does not keep the third from running,
        // unless the handler itself throws or ends the context.
        try {
            entry.hook(entry.object.get());
        } catch (...) {
            onError(std::current_exception());
        }
    }
}

void Context::End() {
    if (HasEnded()) {
        return;
    }
    // From here a nested End(), for instance from a dispose hook, returns at once and no further
    // tick hooks run. Requests are still answered, as they are refused only in the Ended state.
    state_ = State::Ending;
    std::exception_ptr firstError;
    auto keep = [&firstError] {
        if (!firstError) {
            firstError = std::current_exception();
        }
    };

    // Newest first. Each child removes itself when it ends (or is destroyed meanwhile).
    while (!children_.empty()) {
        Context* child = children_.back();
        if (child->state_ == State::Ending) {  // already ending further up the call stack
            children_.pop_back();
            // That child is still inside its own End() further up; without a parent pointer it
            // will not call back into this context when it finishes.
            child->parent_ = nullptr;
            continue;
        }
        try {
            // The child detaches itself before it rethrows an error, so the loop advances even
            // when this throws.
            child->End();
        } catch (...) {
            keep();
        }
    }

    for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it) {
        auto& binding = **it;
        if (binding.scope == detail::Scope::Single && binding.instance && binding.hooks.dispose) {
            auto object = binding.instance;
            try {
                binding.hooks.dispose(object.get());
            } catch (...) {
                keep();
            }
        }
    }

    // Nothing can reach the objects any more; release them, the newest first.
    state_ = State::Ended;
    // The hook lists and bindings hold references too. They must go first, so that created_ has
    // the container's last reference to each single and decides the order of destruction.
    tickables_.clear();
    lateTickables_.clear();
    fixedTickables_.clear();
    for (auto& binding : bindings_) {
        if (binding->scope == detail::Scope::Single) {
            binding->instance.reset();
        }
    }
    while (!created_.empty()) {
        // Taken out of the list before it is destroyed, so a destructor that reaches the context
        // finds created_ consistent.
        auto last = std::move(created_.back());
        created_.pop_back();
        last.reset();
    }
    // Bound instances are let go here, after the singles. Installers follow the bindings, whose
    // sources may refer to them.
    bindings_.clear();
    index_.clear();
    installers_.clear();
    if (parent_) {
        parent_->RemoveChild(this);
        parent_ = nullptr;
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

void Context::RemoveChild(Context* child) {
    std::erase(children_, child);
}

// ---- messages ----

void Context::EnsureInstalling(const std::string& what) const {
    // Checked first so that an ended context raises ResolutionError, while one that has started or
    // is ending raises BindingError.
    EnsureNotEnded(what);
    if (state_ != State::Installing) {
        throw BindingError("Cannot " + what + ": context '" + name_ +
                           "' has started and its bindings are closed");
    }
}

void Context::EnsureNotEnded(const std::string& what) const {
    if (state_ == State::Ended) {
        ThrowEnded(what);
    }
}

void Context::ThrowEnded(const std::string& what) const {
    throw ResolutionError("Cannot " + what + ": context '" + name_ + "' has ended");
}

std::string Context::DescribeRequest(const std::string& typeName, std::string_view id) const {
    return "'" + typeName + "'" + (id.empty() ? "" : " with identifier \"" + std::string(id) + "\"");
}

// Lists the names in search order, nearest first, such as 'Game' -> 'Project'.
std::string Context::DescribeChain() const {
    std::string chain;
    for (const Context* context = this; context; context = context->parent_) {
        chain += (chain.empty() ? "'" : " -> '") + context->name_ + "'";
    }
    return chain;
}

}  // namespace corvalla::platform::di
