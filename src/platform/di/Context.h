#pragma once

// clang-format off
// Corvalla's dependency-injection container (namespace di = corvalla::platform::di).
//
// The game is composed by installers that bind classes into nested contexts (project ->
// savegame scene -> game scene -> sub-contexts). A request is answered by the nearest context
// that binds the type, then by its parents; an object is always made by the context that holds
// its binding, so it only ever sees that context and its parents.
//
// Declaring a class (next to its constructor, so the two cannot drift):
//
//   class CashModel : public ICashProvider, public ICashModifier, public di::IInitializable {
//   public:
//       using Interfaces = di::Interfaces<ICashProvider, ICashModifier>;  // for BindInterfacesTo
//       using Dependencies = di::Deps<ILogger, ICashPersistence>;          // constructor parameters
//       CashModel(std::shared_ptr<ILogger> logger, std::shared_ptr<ICashPersistence> persistence);
//       void Initialize() override;  // a hook: the container calls it once the context started
//   };
//
//   class TableModel : public ITableProvider {
//   public:
//       using Dependencies = di::Deps<di::Arg<TableType>, di::Arg<int>, ILogger>;
//       TableModel(TableType type, int index, std::shared_ptr<ILogger> logger);
//       using Factory = di::Factory<TableModel, TableType, int>;  // factory->Create(TableType::Small, 2)
//   };
//
//   A class may also declare `using PostInject = di::Deps<IDisposer>;` with a method
//   `void Inject(std::shared_ptr<IDisposer>)`: the container calls it right after construction
//   (for every object it constructs: singles, transients, factory products; not for objects
//   a FromMethod makes, nor for bound instances). Derived classes inherit both, so a common base
//   class can take its context's services this way.
//   See Dependencies.h for every kind of dependency (Named, Optional, List, Lazy, Context, Arg).
//
// An installer reads like a binding list:
//
//   class CashInstaller : public di::IInstaller {
//   public:
//       void InstallBindings(di::Context& c) override {
//           c.BindInterfacesAndSelfTo<Disposer>().AsSingle().WithArguments(DisposerType::Game, std::string{});
//           c.Bind<ICashProvider, ICashModifier>().To<CashModel>().AsSingle();
//           c.BindInterfacesTo<CashGainModel>().AsSingle().NonLazy();
//           c.BindFactory<TableModel::Factory>();
//           c.Bind<IClock>().FromMethod([](di::Context& ctx) { return MakeClock(ctx.Resolve<ILogger>()); })
//               .AsTransient();
//           c.Bind<IRoomProvider>().To<Lobby>().AsSingle().WithId("lobby");
//           c.BindInstance(config_);                 // under its own type
//           c.Bind<IAudioConfig>().FromInstance(config_);
//           if (debugBuild_) {                        // chosen once, at install time
//               c.BindInterfacesTo<DebugSettings>().AsSingle();
//           } else {
//               c.BindInterfacesTo<ReleaseSettings>().AsSingle();
//           }
//           c.Install<PersistenceInstaller>();        // made through the container, runs at once
//       }
//   };
//
//   auto project = di::Context::CreateRoot("Project");
//   project->Install<ProjectInstaller>();
//   project->Start();                 // creates non-lazy and hooked singles, then runs Initialize
//   auto game = project->CreateChild("Game");
//   game->Install(gameInstaller);
//   game->Start();
//   game->Tick(); game->LateTick();   // driven by the frame loop
//   game->End();                      // dispose hooks, then objects destroyed newest first
//
// Lifetimes: AsSingle() (one per binding, made on first request), NonLazy() (a single made at
// start), AsTransient() (a new object per request), FromInstance / BindInstance (an existing
// object). Every binding needs a source and a lifetime; Start() reports an unfinished one.
//
// Every class bound with BindInterfacesTo declares Interfaces itself (`di::Interfaces<>` when
// it has only hooks); the container checks at compile time that the class derives from each
// bound type, that its constructor matches its Dependencies and that arguments match its Args.
//
// Hooks (Hooks.h) are found from the base classes of a single's class. A single with any hook
// is created at start. Initialize runs after all installers, in binding order; Tick, LateTick
// and FixedTick run in binding order whenever the owner calls them; End() ends the child
// contexts (newest first), runs Dispose in reverse binding order, and only then destroys the
// objects, newest first.
//
// Errors are BindingError (installer misuse) and ResolutionError (missing or ambiguous binding,
// circular dependency, ended context); their messages name the types and who asked for them.
// Everything runs on the main thread.
// clang-format on

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/di/Binding.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Errors.h"
#include "platform/di/Hooks.h"
#include "platform/di/ResolutionTrace.h"
#include "platform/di/TypeName.h"

namespace corvalla::platform::di {

template <class... Is>
class ContractBinder;
template <class C, bool ByConstructor>
class ConcreteBinder;
class InstanceBinder;
class IInstaller;

class Context : public std::enable_shared_from_this<Context> {
public:
    static std::shared_ptr<Context> CreateRoot(std::string name);
    // A context whose requests fall back to this one. It ends when this one ends, at the latest.
    std::shared_ptr<Context> CreateChild(std::string name);

    // Ends the context if its owner has not; errors of dispose hooks are lost here, so owners
    // call End() themselves.
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const std::string& Name() const { return name_; }
    Context* Parent() const { return parent_; }
    bool IsStarted() const { return state_ == State::Started; }
    bool HasEnded() const { return state_ == State::Ending || state_ == State::Ended; }

    // ---- Installing (before Start) ----

    // Binds the contracts Is... to one source: To<C>(), FromMethod(f) or FromInstance(p).
    // With one concrete type, Bind<C>().AsSingle() binds C to itself.
    template <class... Is>
    ContractBinder<Is...> Bind();
    // Binds C under every type of C::Interfaces.
    template <class C>
    ConcreteBinder<C, true> BindInterfacesTo();
    // Binds C under every type of C::Interfaces and under C itself.
    template <class C>
    ConcreteBinder<C, true> BindInterfacesAndSelfTo();
    // Binds a factory class (derived from di::Factory / di::InterfaceFactory) as a single.
    template <class F>
    ConcreteBinder<F, true> BindFactory();
    // Binds an existing object under its own type.
    template <class T>
    InstanceBinder BindInstance(std::shared_ptr<T> instance);
    template <class T>
    InstanceBinder BindInstance(T value);
    // Creates the installer through this context (so it may declare Dependencies and receive
    // bound objects and extra arguments), keeps it until the context ends, and runs its
    // InstallBindings at once. Install(installer) runs an installer its caller owns.
    template <class T, class... Extra>
    void Install(Extra&&... extra);
    void Install(IInstaller& installer);

    // Closes the bindings, creates the non-lazy and hooked singles in binding order, then runs
    // the Initialize hooks in binding order.
    void Start();

    // ---- Resolving ----

    template <class T>
    std::shared_ptr<T> Resolve(std::string_view id = {});
    // Empty when neither this context nor a parent binds T.
    template <class T>
    std::shared_ptr<T> TryResolve(std::string_view id = {});
    // Every binding of T, the root context's first, each context's in binding order.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll(std::string_view id = {});
    template <class T>
    bool HasBinding(std::string_view id = {});
    // Makes a new C with its declared dependencies from this context; extra... fill C's
    // di::Arg<...> parameters in order. The object is not hooked and not held by the context.
    template <class C, class... Extra>
    std::shared_ptr<C> Instantiate(Extra&&... extra);

    // ---- Running (between Start and End; ignored otherwise) ----

    // Receives the error of a hook that threw; the hooks after it still run.
    using HookErrorHandler = std::function<void(std::exception_ptr error)>;

    // Without a handler, the first hook that throws stops the round and the error propagates.
    void Tick(const HookErrorHandler& onError = {});
    void LateTick(const HookErrorHandler& onError = {});
    void FixedTick(const HookErrorHandler& onError = {});
    // Ends the child contexts (newest first), runs the Dispose hooks (reverse binding order),
    // then releases every object, the newest first. Idempotent. When a hook throws, the others
    // still run and the first error is rethrown after the release.
    void End();

private:
    template <class...>
    friend class ContractBinder;
    template <class, bool>
    friend class ConcreteBinder;
    friend class InstanceBinder;

    enum class State : int { Installing = 0, Started = 1, Ending = 2, Ended = 3 };

    struct HookEntry {
        std::shared_ptr<void> object;
        detail::HookFn hook;
    };

    struct Match {
        detail::Binding* binding;
        const detail::Contract* contract;
    };

    Context(std::string name, Context* parent, std::shared_ptr<detail::ResolutionTrace> trace);

    detail::Binding& AddBinding(std::string declaredNames);
    void MarkIndexDirty() { indexDirty_ = true; }
    std::shared_ptr<void> ResolveUntyped(std::type_index type, const std::string& typeName,
                                         std::string_view id, bool required);
    std::vector<std::shared_ptr<void>> ResolveAllUntyped(std::type_index type, const std::string& typeName,
                                                         std::string_view id);
    bool HasBindingUntyped(std::type_index type, std::string_view id);
    std::vector<Match> FindLocal(std::type_index type, std::string_view id);
    std::shared_ptr<void> Provide(const Match& match);
    std::shared_ptr<void> ProvideConcrete(detail::Binding& binding);
    void Validate(const detail::Binding& binding) const;
    [[noreturn]] void ThrowInvalid(const detail::Binding& binding) const;
    void EnsureInstalling(const std::string& what) const;
    void EnsureNotEnded(const std::string& what) const;
    [[noreturn]] void ThrowEnded(const std::string& what) const;
    std::string DescribeRequest(const std::string& typeName, std::string_view id) const;
    std::string DescribeChain() const;
    void RunHooks(std::vector<HookEntry>& hooks, const HookErrorHandler& onError = {});
    void RemoveChild(Context* child);
    detail::ResolutionTrace& Trace() { return *trace_; }

    std::string name_;
    Context* parent_;
    std::shared_ptr<detail::ResolutionTrace> trace_;
    State state_ = State::Installing;
    std::vector<std::unique_ptr<detail::Binding>> bindings_;
    std::unordered_map<std::type_index, std::vector<Match>> index_;
    bool indexDirty_ = false;
    std::vector<std::shared_ptr<void>> created_;  // singles, in the order they were made
    std::vector<HookEntry> tickables_;
    std::vector<HookEntry> lateTickables_;
    std::vector<HookEntry> fixedTickables_;
    std::vector<Context*> children_;
    std::vector<std::shared_ptr<void>> installers_;  // made by Install<T>(); their bindings may use them
};

}  // namespace corvalla::platform::di

// The rest of the container, in dependency order; each piece needs Context complete.
// clang-format off
#include "platform/di/Injection.h"
#include "platform/di/InstanceBinder.h"
#include "platform/di/ConcreteBinder.h"
#include "platform/di/ContractBinder.h"
#include "platform/di/LazyDefinitions.h"
#include "platform/di/FactoryDefinitions.h"
#include "platform/di/Installer.h"
// clang-format on

namespace corvalla::platform::di {

template <class... Is>
ContractBinder<Is...> Context::Bind() {
    static_assert(sizeof...(Is) > 0, "Bind<...>() needs at least one type");
    EnsureInstalling("bind " + detail::JoinNames<Is...>());
    return ContractBinder<Is...>(*this, AddBinding(detail::JoinNames<Is...>()));
}

template <class C>
ConcreteBinder<C, true> Context::BindInterfacesTo() {
    static_assert(detail::HasInterfaces<C>,
                  "BindInterfacesTo<T>(): T must declare `using Interfaces = di::Interfaces<...>;`");
    using Contracts = typename C::Interfaces;
    EnsureInstalling("bind " + TypeName<C>());
    auto& binding = AddBinding(detail::NamesOf(static_cast<Contracts*>(nullptr)));
    return ConcreteBinder<C, true>::ForConstructor(*this, binding, static_cast<Contracts*>(nullptr));
}

template <class C>
ConcreteBinder<C, true> Context::BindInterfacesAndSelfTo() {
    static_assert(detail::HasInterfaces<C>,
                  "BindInterfacesAndSelfTo<T>(): T must declare `using Interfaces = di::Interfaces<...>;`");
    using Contracts = detail::AppendT<typename C::Interfaces, C>;
    EnsureInstalling("bind " + TypeName<C>());
    auto& binding = AddBinding(detail::NamesOf(static_cast<Contracts*>(nullptr)));
    return ConcreteBinder<C, true>::ForConstructor(*this, binding, static_cast<Contracts*>(nullptr));
}

template <class F>
ConcreteBinder<F, true> Context::BindFactory() {
    static_assert(std::is_base_of_v<FactoryBase, F>,
                  "BindFactory<F>(): F must derive from di::Factory<...> or di::InterfaceFactory<...>");
    auto binder = Bind<F>().template To<F>();
    binder.AsSingle();
    return binder;
}

template <class T>
InstanceBinder Context::BindInstance(std::shared_ptr<T> instance) {
    return Bind<T>().FromInstance(std::move(instance));
}

template <class T>
InstanceBinder Context::BindInstance(T value) {
    return BindInstance(std::make_shared<T>(std::move(value)));
}

template <class T, class... Extra>
void Context::Install(Extra&&... extra) {
    static_assert(
        requires(T & t, Context & c) { t.InstallBindings(c); },
        "Install<T>(): T must have `void InstallBindings(di::Context&)`");
    EnsureInstalling("install " + TypeName<T>());
    auto installer = Instantiate<T>(std::forward<Extra>(extra)...);
    installers_.push_back(installer);
    installer->InstallBindings(*this);
}

template <class T>
std::shared_ptr<T> Context::Resolve(std::string_view id) {
    return std::static_pointer_cast<T>(ResolveUntyped(typeid(T), TypeName<T>(), id, true));
}

template <class T>
std::shared_ptr<T> Context::TryResolve(std::string_view id) {
    return std::static_pointer_cast<T>(ResolveUntyped(typeid(T), TypeName<T>(), id, false));
}

template <class T>
std::vector<std::shared_ptr<T>> Context::ResolveAll(std::string_view id) {
    std::vector<std::shared_ptr<T>> result;
    for (auto& object : ResolveAllUntyped(typeid(T), TypeName<T>(), id)) {
        result.push_back(std::static_pointer_cast<T>(std::move(object)));
    }
    return result;
}

template <class T>
bool Context::HasBinding(std::string_view id) {
    return HasBindingUntyped(typeid(T), id);
}

template <class C, class... Extra>
std::shared_ptr<C> Context::Instantiate(Extra&&... extra) {
    detail::CheckArguments<C, Extra...>();
    if (state_ == State::Ended) {
        ThrowEnded("make '" + TypeName<C>() + "'");
    }
    detail::ResolutionTrace::Guard guard(Trace(), nullptr, TypeName<C>());
    auto arguments = std::forward_as_tuple(std::forward<Extra>(extra)...);
    auto object = detail::Construct<C>(*this, arguments);
    detail::PostInject(*this, *object);
    return object;
}

}  // namespace corvalla::platform::di
